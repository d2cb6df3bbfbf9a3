"""An SMTP server on loopback that keeps every message as it was received.

Usage: smtpsink.py FOLDER PORTFILE
Listens on 127.0.0.1 on a free port, writes the port to PORTFILE, and for every message writes
FOLDER/N.eml (the message's bytes as received, dot-stuffing undone by the server) and FOLDER/N.env
(the MAIL FROM address and the RCPT TO addresses, one a line).
"""
import asyncio
import os
import sys

from aiosmtpd.smtp import SMTP


class KeepEverything:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".env.tmp", "w", encoding="utf-8") as env:
            env.write(envelope.mail_from + "\n")
            for rcpt in envelope.rcpt_tos:
                env.write(rcpt + "\n")
        with open(base + ".eml.tmp", "wb") as eml:
            eml.write(envelope.original_content)
        os.rename(base + ".env.tmp", base + ".env")
        os.rename(base + ".eml.tmp", base + ".eml")
        return "250 Message accepted for delivery"


async def main(folder, port_file):
    handler = KeepEverything(folder)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(handler, decode_data=False, enable_SMTPUTF8=False), host="127.0.0.1", port=0)
    port = server.sockets[0].getsockname()[1]
    with open(port_file + ".tmp", "w") as out:
        out.write(str(port))
    os.rename(port_file + ".tmp", port_file)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1], sys.argv[2]))
