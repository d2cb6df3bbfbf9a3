#pragma once

#include "document/globalcode.h"
#include "mailbox/maildialogue.h"
#include "mailbox/mailmethods.h"
#include "qtprinters.h"
#include "scriptedmailpeer.h"
#include "scriptedmailview.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

// A mail dialogue over a real socket to a scripted server on loopback, with a recording window.
class MailDialogueTest : public ::testing::Test
{
  protected:
    static inline const QString kPassword = QStringLiteral("s3cret-Pw");

    MailDialogueTest()
    {
        view.dialogue = &dialogue;
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { dialogue.dataAvailable(); });
        QObject::connect(&socket, &QTcpSocket::errorOccurred, [this] { dialogue.socketError(); });
    }

    void SetUp() override { reset(peer.port()); }

    // A clean document and window, the account of the scripted server at the port.
    void reset(quint16 port)
    {
        socket.abort();
        globalCode::resetDocument();
        mailMethods::resetMailbox();
        view.statuses.clear();
        view.displayed.clear();
        view.deadline.reset();
        mailMethods::gGetMessages = true;
        mailMethods::gServer = mailMethods::gSMTP = QStringLiteral("127.0.0.1");
        mailMethods::gLogin = QStringLiteral("vuz");
        mailMethods::gPassword = kPassword;
        dialogue.pop3Port = dialogue.smtpPort = port;
    }
    void TearDown() override
    {
        socket.abort();
        globalCode::resetDocument();
        mailMethods::resetMailbox();
    }

    bool ended()
    {
        return waitUntil([this] { return !dialogue.running(); });
    }

    // Greets and logs the client in, up to the STAT command.
    void logIn()
    {
        ASSERT_TRUE(peer.waitConnected());
        peer.send("+OK ready\r\n");
        ASSERT_EQ(peer.nextLine(), "USER vuz");
        peer.send("+OK\r\n");
        ASSERT_EQ(peer.nextLine(), "PASS (the password)");
        peer.send("+OK logged in\r\n");
        ASSERT_EQ(peer.nextLine(), "STAT");
    }

    ScriptedMailPeer peer{kPassword};
    QTcpSocket socket;
    ScriptedMailView view;
    MailDialogue dialogue{view, socket};
};
