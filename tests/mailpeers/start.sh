#!/usr/bin/env bash
# Starts a real POP3 server (Dovecot) and a real SMTP server (aiosmtpd) on loopback, on free ports, in
# the folder given, and writes FOLDER/env with what the tests need:
#   VANTOR_POP3_PORT, VANTOR_POP3_USER, VANTOR_POP3_PASSWORD, VANTOR_POP3_MAILDIR (the user's maildir;
#   a message file put into its new/ folder is in the mailbox), VANTOR_SMTP_PORT, VANTOR_SMTP_DIR (one
#   N.eml and N.env per message received).
# stop.sh FOLDER stops both. Nothing listens anywhere but 127.0.0.1. Packages: scripts/install-deps.sh.
set -euo pipefail
dir=$1
rm -rf "$dir"
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Dovecot: its own configuration, runtime folder, user list and mailbox, all in the folder.
pop3_port=$(free_port)
password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
if [ "$(id -u)" -eq 0 ]; then
  mail_user=nobody
  login_user=dovenull
  internal_user=dovecot
else
  mail_user=$(id -un)
  login_user=$mail_user
  internal_user=$mail_user
fi
mail_uid=$(id -u "$mail_user")
mail_gid=$(id -g "$mail_user")
# The runtime folder holds Dovecot's sockets, whose paths must stay short: it lives in /tmp.
run=$(mktemp -d -t vantor-dovecot.XXXXXX)
chmod 755 "$run"
echo "$run" >"$dir/pop3-run"
mkdir -p "$dir/pop3/home/Maildir/new" "$dir/pop3/home/Maildir/cur" "$dir/pop3/home/Maildir/tmp"
chmod 755 "$dir" "$dir/pop3"
printf 'helpdesk:{PLAIN}%s:%s:%s::%s/pop3/home\n' "$password" "$mail_uid" "$mail_gid" "$dir" >"$dir/pop3/users"
chown -R "$mail_uid:$mail_gid" "$dir/pop3/home"
cat >"$dir/pop3/dovecot.conf" <<CONF
protocols = pop3
listen = 127.0.0.1
base_dir = $run
state_dir = $run
log_path = $dir/pop3/dovecot.log
ssl = no
disable_plaintext_auth = no
auth_mechanisms = plain
default_login_user = $login_user
default_internal_user = $internal_user
first_valid_uid = $mail_uid
last_valid_uid = $mail_uid
mail_location = maildir:~/Maildir
pop3_uidl_format = %08Xu%08Xv
passdb {
  driver = passwd-file
  args = scheme=PLAIN $dir/pop3/users
}
userdb {
  driver = passwd-file
  args = $dir/pop3/users
}
service pop3-login {
  inet_listener pop3 {
    address = 127.0.0.1
    port = $pop3_port
  }
}
service imap-login {
  inet_listener imap {
    port = 0
  }
  inet_listener imaps {
    port = 0
  }
}
service submission-login {
  inet_listener submission {
    port = 0
  }
}
service lmtp {
  unix_listener lmtp {
    mode = 0600
  }
}
CONF
dovecot -c "$dir/pop3/dovecot.conf" </dev/null >"$dir/pop3/start.log" 2>&1

# aiosmtpd: a small server that keeps every message's bytes.
mkdir -p "$dir/smtp/messages"
setsid /usr/bin/python3 "$here/smtpsink.py" "$dir/smtp/messages" "$dir/smtp/port" </dev/null \
  >"$dir/smtp/log" 2>&1 &
echo $! >"$dir/smtp/pid"

# Both answer before the tests begin.
for _ in $(seq 100); do
  if [ -s "$dir/smtp/port" ] &&
    /usr/bin/python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', int(sys.argv[1])), 1).close()" \
      "$pop3_port" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
if [ ! -s "$dir/smtp/port" ]; then
  echo "The SMTP server did not start:" >&2
  cat "$dir/smtp/log" >&2
  exit 1
fi
if ! /usr/bin/python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', int(sys.argv[1])), 1).close()" \
  "$pop3_port" 2>/dev/null; then
  echo "The POP3 server did not start:" >&2
  cat "$dir/pop3/start.log" "$dir/pop3/dovecot.log" >&2 || true
  exit 1
fi

cat >"$dir/env" <<ENV
VANTOR_POP3_PORT=$pop3_port
VANTOR_POP3_USER=helpdesk
VANTOR_POP3_PASSWORD=$password
VANTOR_POP3_MAILDIR=$dir/pop3/home/Maildir
VANTOR_SMTP_PORT=$(cat "$dir/smtp/port")
VANTOR_SMTP_DIR=$dir/smtp/messages
ENV
echo "POP3 on 127.0.0.1:$pop3_port, SMTP on 127.0.0.1:$(cat "$dir/smtp/port"); settings in $dir/env"
