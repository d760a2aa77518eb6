/*
 * Predicts from the Requests in an input what the server may answer, then holds each reply against
 * that prediction and aborts on a mismatch. For one input the order is clear, note_requests, then
 * check_reply for each Reply read. Noting files every readable Request by its id as twoway or
 * oneway; checking looks the id up and compares as much as the Request allowed to be known. Where
 * an id is ambiguous or may have been missed, the checks that depend on it are left out, so that
 * only certain mismatches abort.
 */
#include "Reply_Checks.h"
#include "Fuzz_Server.h"
#include "Giop_Fields.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
  using tovufm_fuzz::giop_header_size;

  std::uint8_t const request_type = 0, fragment_type = 7;

  // Callers go on as if the check had passed, so this must not return. The id is printed as 0 when
  // the reply failed before its id was read.
  [[noreturn]] void fault (const char *what, std::uint32_t request_id)
  {
    std::fprintf (stderr, "server fault: %s (request %u)\n", what, request_id);
    std::abort ();
  }

  /// The in-values of the body of the Request (@a size octets at @a m), read as the
  /// server reads them: from a copy aligned on 8 where the message starts.
  tovufm_fuzz::In_Values
  read_body (const tovufm_fuzz::Served_Operation &op, const tovufm_fuzz::Request_Header &h,
             const std::uint8_t *m, std::size_t size, TAO_ORB_Core *orb_core)
  {
    // A message can start at any offset in the input, while CDR alignment counts from the start of
    // the message. Whole 8-octet words give that alignment: 20 octets take 20 / 8 + 1 = 3 words.
    // The added word also keeps the vector from being empty.
    std::vector<std::uint64_t> aligned (size / 8 + 1);
    std::memcpy (aligned.data (), m, size);
    TAO_InputCDR cdr (reinterpret_cast<const char *> (aligned.data ()), size,
                      h.little_endian ? ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN
                                      : ACE_CDR::BYTE_ORDER_BIG_ENDIAN,
                      1, h.minor, orb_core);
    if (!cdr.skip_bytes (h.body))
      return tovufm_fuzz::In_Values ();
    return tovufm_fuzz::read_in_values (op, cdr);
  }

  const char *expected_exception (const tovufm_fuzz::In_Values &in)
  {
    return in.decoded ? "IDL:omg.org/CORBA/BAD_PARAM:1.0" : "IDL:omg.org/CORBA/MARSHAL:1.0";
  }
}

tovufm_fuzz::Reply_Checks::Reply_Checks (Fuzz_Server &server)
  : orb_core_ (server.orb ()->orb_core ())
{
  // These names must cover what object_of returns for the served operations, as expect looks the
  // key up with at (), which throws for a name not stored here.
  for (const char *object : { "manager", "supplier", "consumer" })
    this->keys_[object] = server.object_key (object);
}

void
tovufm_fuzz::Reply_Checks::clear ()
{
  this->twoway_.clear ();
  this->oneway_.clear ();
  this->unsure_.clear ();
  this->ids_unknown_ = false;
}

void
tovufm_fuzz::Reply_Checks::note_requests (const Octets &m)
{
  std::size_t at = 0;
  while (m.size () - at >= giop_header_size && std::memcmp (&m[at], "GIOP", 4) == 0)
    {
      // The declared size leaves out the 12-octet header: 20 declared means the next message
      // starts 32 octets on.
      std::size_t const size = giop_header_size + ulong_at (&m[at + 8], (m[at + 6] & 1) != 0);
      if (size > m.size () - at)
        break;
      // A Fragment may carry the rest of a Request's header, whose id then cannot be matched here.
      if (m[at + 7] == fragment_type)
        this->ids_unknown_ = true;
      else if (m[at + 7] == request_type && m[at + 5] <= 2)
        this->note (&m[at], size);
      at += size;
    }
}

void
tovufm_fuzz::Reply_Checks::note (const std::uint8_t *m, std::size_t size)
{
  Request_Header const h = read_request_header (m, size);
  if (h.read != Request_Header::whole && h.fragmented)
    this->ids_unknown_ = true;
  if (h.read == Request_Header::nothing)
    {
      this->ids_unknown_ = true;
      return;
    }
  std::uint32_t const id = h.request_id;
  // Tested before the id is stored below, or each id would find itself and count as repeated. With
  // id 5 on two Requests, a reply to 5 could belong to either, so its values are not compared.
  if (this->twoway_.count (id) != 0 || this->oneway_.count (id) != 0
      || h.read == Request_Header::id)
    this->unsure_.insert (id);
  if (h.read == Request_Header::id)
    return;
  if (!h.response_expected)
    this->oneway_.insert (id);
  else
    this->twoway_.emplace (id, this->expect (h, m, size));
}

tovufm_fuzz::Reply_Checks::Expected
tovufm_fuzz::Reply_Checks::expect (const Request_Header &h, const std::uint8_t *m,
                                   std::size_t size) const
{
  Expected e;
  e.header = h;
  // Without the whole body only the header is kept, which still lets the version and byte order of
  // the reply be checked.
  if (h.read != Request_Header::whole || h.fragmented)
    return e;
  e.operation = served_operation (h.operation);
  if (e.operation == nullptr)
    return e;
  e.in = read_body (*e.operation, h, m, size, this->orb_core_);
  e.certain = h.by_key && h.service_contexts == 0
              && h.object_key == this->keys_.at (object_of (*e.operation));
  return e;
}

void
tovufm_fuzz::Reply_Checks::check_reply (const Octets &m)
{
  bool const little = (m[6] & 1) != 0;
  Fields f (m.data (), m.size (), little);
  std::uint32_t id = 0, status = 0;
  // GIOP 1.0 and 1.1 put the service contexts before the id and status, 1.2 puts them after and
  // aligns a body that follows on 8.
  if (m[5] < 2)
    {
      if (!f.skip_service_contexts () || !f.ulong_ (id) || !f.ulong_ (status))
        fault ("a Reply header that does not decode", id);
    }
  else if (!f.ulong_ (id) || !f.ulong_ (status) || !f.skip_service_contexts ()
           || (f.left () != 0 && !f.zeros_to (8)))
    fault ("a Reply header that does not decode, or not zeros before its body", id);
  std::size_t const body = f.at ();

  auto const two = this->twoway_.find (id);
  if (two == this->twoway_.end ())
    {
      // An unsure id has to be let through before the oneway test, since another Request with the
      // same id may have asked for a reply.
      if (this->unsure_.count (id) != 0)
        ;
      else if (this->oneway_.count (id) != 0)
        fault ("a oneway was answered", id);
      else if (!this->ids_unknown_)
        fault ("a reply to a request id the client did not send", id);
    }
  else
    {
      if (this->unsure_.count (id) == 0)
        this->check_values (two->second, m, status, body);
      // Each twoway accounts for one reply; a second one to the same id then counts as unasked
      // for.
      this->twoway_.erase (two);
    }

  if (status != 2)
    return;
  // The MARSHAL id takes 30 octets with its terminating zero, so 2 zeros must follow before the
  // minor code; the BAD_PARAM id takes 32 and needs none.
  std::uint32_t length = 0, minor_code = 0, completed = 0;
  if (!f.ulong_ (length) || !f.skip (length) || !f.zeros_to (4))
    fault ("a system exception whose id is not followed by zeros to align", id);
  if (!f.ulong_ (minor_code) || !f.ulong_ (completed) || completed > 2)
    fault ("a system exception without minor code and completion status", id);
}

void
tovufm_fuzz::Reply_Checks::check_values (const Expected &e, const Octets &m, std::uint32_t status,
                                         std::size_t body) const
{
  std::uint32_t const id = e.header.request_id;
  if (m[4] != 1 || m[5] != e.header.minor)
    fault ("a reply in another GIOP version than its request", id);
  // The ORB writes in this host's order, whatever the request's (the receiver makes right).
  if ((m[6] & 1) != (ACE_CDR_BYTE_ORDER == ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN ? 1 : 0))
    fault ("a reply not flagged in the byte order the server writes", id);
  if (e.operation == nullptr)
    return;
  In_Values const &in = e.in;
  if (status == 0)
    {
      if (!in.decoded)
        fault ("a NO_EXCEPTION reply to a request whose body does not decode", id);
      if (!in.fixtures)
        fault ("a NO_EXCEPTION reply to in-values the servant rejects", id);
      // The expected octets depend on where the body starts, because padding between values
      // follows from it. Lengths are compared too, so extra octets at the end fail.
      Octets const want = reply_body (*e.operation, in, e.header.minor, body);
      if (!std::equal (m.begin () + static_cast<std::ptrdiff_t> (body), m.end (), want.begin (),
                       want.end ()))
        fault ("a NO_EXCEPTION reply whose values are not the servant's", id);
      return;
    }
  if (!e.certain)
    return;
  if (in.decoded && in.fixtures)
    fault ("no NO_EXCEPTION reply to in-values the servant accepts", id);
  if (status != 2)
    fault ("neither NO_EXCEPTION nor a system exception from a servant of the module", id);
  Fields f (m.data (), m.size (), (m[6] & 1) != 0);
  f.skip (body - giop_header_size);
  std::string exception;
  const char *want = expected_exception (in);
  // The string read still has its terminating zero, hence the expected one is built one octet
  // longer than strlen.
  if (!f.octets (exception) || exception != std::string (want, std::strlen (want) + 1))
    fault (in.decoded ? "no BAD_PARAM for in-values the servant rejects"
                      : "no MARSHAL for a request body that does not decode",
           id);
}
