#pragma once

#include <QString>

class ICMPEchoReply;
class PingSocket;
class PingView;

// The ping of the properties panel's network page: one echo request to the address in the address field,
// a ten-second countdown, and the round trip, the time-out or the socket's error shown beside the ping
// button. Each start opens the socket when it is not open; when the system still refuses it, the ping
// ends at once with the error of a failed send and the system's reason. Every start and end goes through the
// button's action: the ping's own handlers push the button to end it. The action that starts a ping stays in
// the socket's poll loop until the ping ends, so every other event runs inside it.
//
// A reply counts only when it answers the request of the ping that runs: it comes from the address pinged
// and carries the socket's echo identifier and that request's sequence number. Every other packet, a late
// reply to an earlier ping included, is dropped and the ping waits on.
class PingCommand
{
  public:
    PingCommand(PingView &view, PingSocket &socket);

    // The ping button's action: starts a ping while the caption reads "Ping", ends the running one
    // otherwise. A start returns only when its ping has ended; by then the window may be gone, and
    // nothing of it or of this command is touched any more.
    void buttonAction();
    // The time-out timer's tick: counts down, then ends the ping with the time-out.
    void timerAction();
    // The socket's failures: the send failed (-1) or the address could not be resolved (103). The status
    // shows the code and, after it, the system's reason for the socket's last failure where it has one:
    // "Error: -1 (Operation not permitted)".
    void socketError(int code);
    // The socket received messages.
    void dataAvailable();

    // Whether a text may be pinged: a numeric IPv4 address as the C library reads it, other than the
    // unspecified address 0.0.0.0, or a host name of letters, digits and hyphens in dot-separated labels.
    // Nothing else reaches the resolver.
    static bool isHostAddress(const QString &text);
    // A round trip in milliseconds as the status line shows it: no digit before the point below 1,
    // two after it, and " ms".
    static QString roundTripText(double milliseconds);

    // The identifier of every echo request; the socket's own replaces it where the system sets one.
    int mPingID = 0;
    // The sequence number of the running ping's request: every ping takes the next one.
    int mCounter = 0;
    // Seconds left before the time-out.
    int timeRem = 0;
    // Cleared when a ping starts; nothing reads it.
    bool DoneSending = false;

  private:
    void stop();
    bool answersThisPing(const ICMPEchoReply &reply) const;

    PingView &view_;
    PingSocket &socket_;
    // The address text of the running ping, and whether it still waits for its reply.
    QString target_;
    bool awaiting_ = false;
    int nextSequence_ = 0;
};
