// What fuzz_request checks of the server's replies to one input, against what the input's
// Requests asked, as far as their headers and bodies can be read here:
// - a oneway is never answered, and no reply carries an id the input did not send;
// - a reply is in its request's GIOP version, flagged in the order the server writes;
// - a SYSTEM_EXCEPTION reply has zeros where it aligns and a completion status that exists;
// - a NO_EXCEPTION reply to an operation of the servants comes only for a body whose
//   in-values decoded and were the fixtures the servant accepts, and carries exactly the
//   result and out-values that servant gives;
// - a request to the servant's own object key, without service contexts, gets NO_EXCEPTION
//   when its in-values are those fixtures, BAD_PARAM when they are other values and
//   MARSHAL when they do not decode.
// A failed check aborts, as a sanitizer's finding does.
#ifndef TOVUFM_FUZZ_REPLY_CHECKS_H
#define TOVUFM_FUZZ_REPLY_CHECKS_H

#include "Request_Header.h"
#include "Served_Operations.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class TAO_ORB_Core;

namespace tovufm_fuzz
{
  class Fuzz_Server;

  class Reply_Checks
  {
  public:
    typedef std::vector<std::uint8_t> Octets;

    explicit Reply_Checks (Fuzz_Server &server);

    /// Forgets the requests of the last input.
    void clear ();
    /// Notes the Requests among the framed messages of @a m.
    void note_requests (const Octets &m);
    /// Checks a Reply (the whole message).
    void check_reply (const Octets &m);

  private:
    /// What a twoway Request leads the server to answer.
    struct Expected
    {
      Request_Header header;
      /// One of the servants', with its body all in the message.
      const Served_Operation *operation = nullptr;
      In_Values in;
      /// Addressed to the operation's object by its key, without service contexts: the
      /// reply's status is known.
      bool certain = false;
    };

    void note (const std::uint8_t *m, std::size_t size);
    Expected expect (const Request_Header &h, const std::uint8_t *m, std::size_t size) const;
    void
    check_values (const Expected &e, const Octets &m, std::uint32_t status, std::size_t body) const;

    TAO_ORB_Core *orb_core_;
    std::map<std::string, std::string> keys_;
    std::multimap<std::uint32_t, Expected> twoway_;
    std::set<std::uint32_t> oneway_;
    /// Ids whose response flag could not be read, or that more than one Request carried.
    std::set<std::uint32_t> unsure_;
    /// Some Request's id could not be read here, or its header went on in fragments.
    bool ids_unknown_ = false;
  };
}

#endif /* TOVUFM_FUZZ_REPLY_CHECKS_H */
