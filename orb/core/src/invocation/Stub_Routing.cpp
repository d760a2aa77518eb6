#include "invocation/Stub_Routing.h"

#include <algorithm>

namespace
{
  /// Strings in this ORB are octets passed as they are, and wide strings UTF-16: these
  /// are the code sets it announces when the server accepts them. A server that accepts
  /// neither is told its own native code set, which the data then must already be in.
  const CONV_FRAME::CodeSetId iso8859_1 = 0x00010001;
  const CONV_FRAME::CodeSetId utf16 = 0x00010109;

  CONV_FRAME::CodeSetId choose (const TAO::Code_Set_Info &server, CONV_FRAME::CodeSetId ours)
  {
    if (server.native == ours
        || std::find (server.conversions.begin (), server.conversions.end (), ours)
             != server.conversions.end ()
        || server.native == 0)
      return ours;
    return server.native;
  }

  bool usable (const TAO::IIOP_Endpoint &e)
  {
    return !e.host.empty () && e.port != 0;
  }

  bool same_target (const TAO::giop::Target &a, const TAO::giop::Target &b)
  {
    return a.object_key == b.object_key && a.giop_major == b.giop_major
           && a.giop_minor == b.giop_minor && a.send_code_sets == b.send_code_sets
           && a.char_codeset == b.char_codeset && a.wchar_codeset == b.wchar_codeset;
  }
}

TAO::Target_List_ptr
TAO::make_targets (const std::vector<IIOP_Profile> &profiles)
{
  auto list = std::make_shared<Target_List> ();
  // A target that requires TLS in one profile is called in clear through none.
  bool const tls_required =
    std::any_of (profiles.begin (), profiles.end (),
                 [] (const IIOP_Profile &p) { return p.has_ssl && p.ssl.requires_tls (); });
  for (const IIOP_Profile &p : profiles)
    {
      giop::Target t;
      t.tls_required = tls_required;
      if (p.has_ssl && p.ssl.offers_tls ())
        {
          // TLS only: a plain address beside it would let anyone on the path turn the call
          // into a plain one. The TLS port is the profile host's; alternates carry none.
          if (!p.endpoint.host.empty ())
            t.endpoints.push_back (giop::Endpoint{ p.endpoint.host, p.ssl.port, true });
        }
      else
        {
          if (usable (p.endpoint))
            t.endpoints.push_back (giop::Endpoint{ p.endpoint.host, p.endpoint.port });
          for (const IIOP_Endpoint &e : p.alternates)
            if (usable (e))
              t.endpoints.push_back (giop::Endpoint{ e.host, e.port });
        }
      if (t.endpoints.empty ())
        continue;
      // A client may speak any GIOP version up to the profile's; this one speaks 1.2 at most.
      t.giop_major = 1;
      t.giop_minor = std::min<CORBA::Octet> (p.minor, 2);
      t.object_key = p.object_key;
      if (p.has_code_sets)
        {
          t.send_code_sets = true;
          t.char_codeset = choose (p.char_code_sets, iso8859_1);
          t.wchar_codeset = choose (p.wchar_code_sets, utf16);
        }
      if (!list->empty () && same_target (list->back (), t))
        list->back ().endpoints.insert (list->back ().endpoints.end (), t.endpoints.begin (),
                                        t.endpoints.end ());
      else
        list->push_back (std::move (t));
    }
  return list;
}
