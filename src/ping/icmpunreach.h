#pragma once

#include "ping/icmperrormessage.h"

// The destination unreachable message, type 3, with the next hop's MTU.
class ICMPUnreach : public ICMPErrorMessage
{
  public:
    ICMPUnreach() : ICMPErrorMessage(kUnreach) {}

    // The MTU of the next hop at bytes 6-7, signed 16-bit.
    int NextHopMTU() const { return qint16(wordAt(6)); }
    void NextHopMTU(int value) { setWordAt(6, value); }
    // A second MTU field at bytes 4-5, signed 16-bit.
    int AltNextHopMTU() const { return qint16(wordAt(4)); }
    void AltNextHopMTU(int value) { setWordAt(4, value); }
};
