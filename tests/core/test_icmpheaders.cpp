// The C library's ICMP header defines macros for the message types; the message classes must build next
// to it, whichever is included first.

#include <netinet/ip_icmp.h>

#include "ping/icmpecho.h"
#include "ping/icmpechoreply.h"
#include "ping/icmpireq.h"
#include "ping/icmpireqreply.h"
#include "ping/icmpmaskreply.h"
#include "ping/icmpmaskreq.h"
#include "ping/icmpparamprob.h"
#include "ping/icmpredirect.h"
#include "ping/icmprouteradvert.h"
#include "ping/icmproutersolicit.h"
#include "ping/icmpsocket.h"
#include "ping/icmpsourcequench.h"
#include "ping/icmptimxceed.h"
#include "ping/icmptstamp.h"
#include "ping/icmptstampreply.h"
#include "ping/icmpunreach.h"

#include <gtest/gtest.h>

// Each class's freshly built Type() is compared with the C library's macro, so a class whose type
// byte differs from the system numbering fails here, just as a class whose header clashes with the
// macros fails to build.
TEST(ICMPHeaders, MessageClassesBuildBesideTheSystemHeader)
{
    EXPECT_EQ(ICMPEcho().Type(), ICMP_ECHO);
    EXPECT_EQ(ICMPEchoReply().Type(), ICMP_ECHOREPLY);
    EXPECT_EQ(ICMPUnreach().Type(), ICMP_UNREACH);
    EXPECT_EQ(ICMPSourceQuench().Type(), ICMP_SOURCEQUENCH);
    EXPECT_EQ(ICMPRedirect().Type(), ICMP_REDIRECT);
    EXPECT_EQ(ICMPRouterAdvert().Type(), ICMP_ROUTERADVERT);
    EXPECT_EQ(ICMPRouterSolicit().Type(), ICMP_ROUTERSOLICIT);
    EXPECT_EQ(ICMPTimXceed().Type(), ICMP_TIMXCEED);
    EXPECT_EQ(ICMPParamProb().Type(), ICMP_PARAMPROB);
    EXPECT_EQ(ICMPTstamp().Type(), ICMP_TSTAMP);
    EXPECT_EQ(ICMPTstampReply().Type(), ICMP_TSTAMPREPLY);
    EXPECT_EQ(ICMPIreq().Type(), ICMP_IREQ);
    EXPECT_EQ(ICMPIreqReply().Type(), ICMP_IREQREPLY);
    EXPECT_EQ(ICMPMaskReq().Type(), ICMP_MASKREQ);
    EXPECT_EQ(ICMPMaskReply().Type(), ICMP_MASKREPLY);
    // sizeof is only allowed on a complete type, so this line also requires struct icmp from the
    // system header to be fully declared in this unit beside the classes.
    EXPECT_EQ(sizeof(struct icmp) > 0, true);
}
