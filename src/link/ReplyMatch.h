#pragma once

#include <cstdint>

// Whether a received frame may be the answer to the request in flight. The
// unit answers its queries with a reply of the query's own code (0x27 with
// 0x24) that names the slot or block asked for, and the other requests with
// an acknowledgement, which names no request. A frame that plainly answers
// another request (a late answer, or the unit answering one request twice,
// on TCP and on its datagram copy) is not taken for the answer to this one,
// nor are the gate levels (0x41), which the unit sends unasked; anything else
// is, as the unit's answers to setters are not examined.
bool IsAnswerTo(const std::uint8_t* request, int requestLength, const std::uint8_t* reply, int replyLength);
