#pragma once

#include "ping/icmpquerymessage.h"

// What the timestamp request and reply share: three signed 32-bit timestamps at bytes 8, 12 and 16,
// plain numbers to this class.
class ICMPTimestampMessage : public ICMPQueryMessage
{
  public:
    int OriginateTimestamp() const { return qint32(longAt(8)); }
    void OriginateTimestamp(int value) { setLongAt(8, quint32(value)); }
    int RecieveTimestamp() const { return qint32(longAt(12)); }
    void RecieveTimestamp(int value) { setLongAt(12, quint32(value)); }
    int TransmitTimestamp() const { return qint32(longAt(16)); }
    void TransmitTimestamp(int value) { setLongAt(16, quint32(value)); }

  protected:
    explicit ICMPTimestampMessage(int type) : ICMPQueryMessage(type) {}
};
