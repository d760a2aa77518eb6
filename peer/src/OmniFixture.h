// Fixture values in omniORB's C++ mapping of the module.
//
// One field listing per record (walk) serves both directions: a Maker fills a
// value with the fixture of its path, a Checker compares a received value with
// it and throws Mismatch at the first field that differs, in wire order.
// The values themselves come from tests/support/peer_fixture.h, which the
// client tests share; the path grammar is in peer/README.md.
#ifndef TOVUFM_PEER_OMNI_FIXTURE_H
#define TOVUFM_PEER_OMNI_FIXTURE_H

#include <Tovufm.hh>

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "peer_fixture.h"

namespace omni_fixture
{

  using peer_fixture::at;
  using peer_fixture::field;

  // The first value that differs from the fixture, with a short description.
  struct Mismatch
  {
    // Fixture path of the differing value, down to the member or element; serve logs it and
    // derives the BAD_PARAM minor code from it.
    std::string path;
    std::string detail;
  };

  // What the Any of a StatItemNode holds; chosen by the node's field name so that
  // an ItemResult carries four kinds of content.
  enum class AnyContent
  {
    StatItem,
    LGSeq,
    AlmInfo,
    Empty
  };

  // Maker and Checker both get the content from this function, so they agree without any marker on
  // the wire. A node at "x.result.Item3s" holds an AlmInfo; a path with none of the three suffixes
  // gets a StatItem.
  inline AnyContent any_content_of (const std::string &node_path)
  {
    auto ends_with = [&] (const char *suffix) {
      const std::size_t n = std::strlen (suffix);
      // The size test comes first because the unsigned subtraction would wrap on a path shorter
      // than the suffix.
      return node_path.size () >= n && node_path.compare (node_path.size () - n, n, suffix) == 0;
    };
    if (ends_with (".Item2s"))
      return AnyContent::LGSeq;
    if (ends_with (".Item3s"))
      return AnyContent::AlmInfo;
    if (ends_with (".Item4s"))
      return AnyContent::Empty;
    return AnyContent::StatItem;
  }

  // ---------------------------------------------------------------- sequences

  template <class S>
  constexpr bool is_octet_sequence = std::is_same_v<std::remove_const_t<S>, Tovusm::SecurityToken>;

  // Takes part in overload resolution only for types that have length(), which keeps records out.
  // Excluding the octet sequence is what stops a call for the token from being ambiguous with the
  // overload below.
  template <class V, class S>
  auto walk (V &v, S &s, const std::string &p)
    -> std::enable_if_t<!is_octet_sequence<S>, decltype (s.length (), void ())>
  {
    // The count goes first: Maker sizes the sequence here, so the loop has elements to fill, and
    // Checker throws here on a wrong length, so the loop never compares sequences of different
    // sizes.
    v.count (s, p);
    for (CORBA::ULong i = 0; i < s.length (); ++i)
      v (s[i], at (p, i));
  }

  // omniORB maps char and octet to the same C++ type; the token is the one
  // sequence of octets.
  template <class V, class S>
  std::enable_if_t<is_octet_sequence<S>> walk (V &v, S &s, const std::string &p)
  {
    v.count (s, p);
    // Calls octet by name, since operator() would pick the Char overload and use the fixture of a
    // character.
    for (CORBA::ULong i = 0; i < s.length (); ++i)
      v.octet (s[i], at (p, i));
  }

  // ---------------------------------------------------------------- records

#define OMNI_FIXTURE_RECORD(T) \
  template <class V, class R> \
  std::enable_if_t<std::is_same_v<std::remove_const_t<R>, T>> walk (V &v, R &r, \
                                                                    const std::string &p)
// F (Csn) becomes v (r.Csn, field (p, "Csn")), so the member's spelling is part of the fixture
// path, and the order of the F lines decides which of several differences is reported. R is
// deduced as T or const T, which lets one listing serve the filling and the comparing visitor.
#define F(name) v (r.name, field (p, #name))

  OMNI_FIXTURE_RECORD (Tovufm::NBFMNameValue)
  {
    F (name);
    F (value);
  }
  OMNI_FIXTURE_RECORD (Tovufm::NeInfo)
  {
    F (NEType);
    F (NEFdn);
  }
  OMNI_FIXTURE_RECORD (Tovufm::OpInfo)
  {
    F (Wsid);
    F (Domain);
    F (Username);
    F (Userid);
    F (Terminal);
    // This member name puts ".Token" into the path, which is what Checker::secret looks for to
    // keep the values out of messages.
    F (Token);
  }
  OMNI_FIXTURE_RECORD (Tovufm::AlmInfo)
  {
    F (NEType);
    F (AlmID);
  }
  OMNI_FIXTURE_RECORD (Tovufm::NBReason)
  {
    F (ExpTimeStamp);
    F (OperationType);
    F (ReasonId);
    F (Exp);
    F (Advice);
    F (Format);
    F (Meaning);
  }
  OMNI_FIXTURE_RECORD (Tovufm::NBAlmExp)
  {
    F (Alm);
    F (Category);
    F (Level);
    F (Type);
    F (AlmName);
    F (LinkType);
    F (ReasonType);
    F (Reasons);
  }
  OMNI_FIXTURE_RECORD (Tovufm::FdnQry)
  {
    F (FDN);
    F (AlmId);
  }
  OMNI_FIXTURE_RECORD (Tovufm::QueryCond)
  {
    F (Category);
    F (lTimeType);
    F (StartDate);
    F (StartTime);
    F (EndDate);
    F (EndTime);
    F (Alms);
    F (FDNs);
    F (Domain);
    F (AlarmTypes);
    F (AlarmLevels);
    F (Status);
    F (lsNameValue);
  }
  OMNI_FIXTURE_RECORD (Tovufm::AlmRecord)
  {
    F (Csn);
    F (Category);
    F (FDN);
    F (NE);
    F (DevCsn);
    F (Id);
    F (Type);
    F (Level);
    F (Restore);
    F (Confirm);
    F (Operator);
    F (Paras);
    F (ExtendInfo);
    F (LinkFDN);
    F (LinkType);
    F (ReasonId);
    F (ClearOperator);
    F (intExtParam);
    F (strExtParam);
  }
  OMNI_FIXTURE_RECORD (Tovufm::AlarmEvent)
  {
    F (eventId);
    F (alarm);
  }
  OMNI_FIXTURE_RECORD (Tovufm::ExternalAlarmRecord)
  {
    F (csn);
    F (category);
    F (fdn);
    F (moName);
    F (neType);
    F (neFdn);
    F (neName);
    F (devCsn);
    F (id);
    F (alarmName);
    F (type);
    F (level);
    F (isCleared);
    F (isAcked);
    F (lNEOccurDate);
    F (lNEOccurTime);
    F (lNEOtTimeZone);
    F (lNEOtDSTOffset);
    F (lSvrOccurDate);
    F (lSvrOccurTime);
    F (lSvrOtTimeZone);
    F (lSvrOtDSTOffset);
    F (lNEAckDate);
    F (lNEAckTime);
    F (lNEAtTimeZone);
    F (lNEAtDSTOffset);
    F (lSvrAckDate);
    F (lSvrAckTime);
    F (lSvrAtTimeZone);
    F (lSvrAtDSTOffset);
    F (lNEClearDate);
    F (lNEClearTime);
    F (lNECtTimeZone);
    F (lNECtDSTOffset);
    F (lSvrClearDate);
    F (lSvrClearTime);
    F (lSvrCtTimeZone);
    F (lSvrCtDSTOffset);
    F (operatorName);
    F (ClearOperatorName);
    F (paras);
    F (extendInfo);
  }
  OMNI_FIXTURE_RECORD (Tovufm::AlmEfdCond)
  {
    F (Category);
    F (NEType);
    F (FDNs);
    F (domain);
    F (AlarmIDs);
    F (AlarmTypes);
    F (AlarmLevels);
  }
  OMNI_FIXTURE_RECORD (Tovufm::BufferInfo)
  {
    F (MaxCount);
    F (Start);
  }
  OMNI_FIXTURE_RECORD (Tovufm::FailReason)
  {
    F (csn);
    F (errorCode);
  }
  OMNI_FIXTURE_RECORD (Tovufm::AlarmOperateErrInfo)
  {
    F (errCode);
    F (csnSeq);
  }
  OMNI_FIXTURE_RECORD (Tovufm::NBAlmKnowlg)
  {
    F (Alm);
    F (Knowlg);
  }
  OMNI_FIXTURE_RECORD (Tovufm::NBStatFilter)
  {
    F (lTimeType);
    F (StartDate);
    F (StartTime);
    F (EndDate);
    F (EndTime);
    F (NEFDNs);
    F (FDNs);
    F (NETypes);
    F (AlarmIDs);
    F (Categorys);
    F (AlarmTypes);
    F (AlarmLevels);
    F (Status);
    F (LinkFDNs);
    F (LinkTypes);
  }
  OMNI_FIXTURE_RECORD (Tovufm::StatItem)
  {
    F (NEFDN);
    F (FDN);
    F (NEType);
    F (AlarmName);
    F (AlarmLevel);
    F (AlarmType);
    F (Category);
    F (Status);
    F (Day);
    F (Hour);
    F (LinkFDN);
    F (LinkType);
  }
  OMNI_FIXTURE_RECORD (Tovufm::NBStatResult)
  {
    F (Item1s);
    F (Item2s);
    F (Item3s);
    F (Item4s);
    F (Data);
  }
  OMNI_FIXTURE_RECORD (Tovufm::StatItemNode)
  {
    F (type);
    // The content is chosen from the node's own path p, while the values inside the Any use the
    // longer path. Passing the longer one to any_content_of would hide the ItemNs suffix and give
    // a StatItem for every node.
    v.any (r.statItem, field (p, "statItem"), any_content_of (p));
  }
  OMNI_FIXTURE_RECORD (Tovufm::ItemResult)
  {
    F (Item1s);
    F (Item2s);
    F (Item3s);
    F (Item4s);
  }
  OMNI_FIXTURE_RECORD (Tovufm::ITFieldSortItem)
  {
    // The macro yields both r.field and a call of field (); the call still finds the path helper
    // because walk is a free function, not a member of the record.
    F (field);
    F (order);
  }
  OMNI_FIXTURE_RECORD (Tovufm::MOInfo)
  {
    F (szMOName);
  }
  OMNI_FIXTURE_RECORD (Tovufm::FieldIDValue)
  {
    F (fieldID);
    F (fieldValue);
  }
  OMNI_FIXTURE_RECORD (Tovufm::FMIDMAPs)
  {
    F (fieldName);
    F (idValueSeq);
  }
  OMNI_FIXTURE_RECORD (Tovufm::Param)
  {
    F (name);
    F (value);
  }
  OMNI_FIXTURE_RECORD (Tovufm::FilterCond)
  {
    F (FilterID);
    F (FilterRule);
  }
  OMNI_FIXTURE_RECORD (Tovufm::stCommonFailInfo)
  {
    F (reason);
    F (strObject);
  }
  OMNI_FIXTURE_RECORD (Tovufm::GroupReason)
  {
    F (groupId);
    F (reasonId);
  }
  OMNI_FIXTURE_RECORD (Tovufm::GroupReasonExp)
  {
    F (groupId);
    F (reasonId);
    F (exp);
    F (advice);
  }

#undef F
#undef OMNI_FIXTURE_RECORD

  // ---------------------------------------------------------------- Maker

  inline char *fixture_cstring (const std::string &p)
  {
    return CORBA::string_dup (peer_fixture::fixture_string (p).c_str ());
  }

  // Visitor that writes. The plain overloads win over the template on an exact match, so basic
  // values and strings are set directly and whatever is left goes to walk.
  struct Maker
  {
    void operator() (CORBA::Long &v, const std::string &p) { v = peer_fixture::fixture_long (p); }
    void operator() (CORBA::Short &v, const std::string &p) { v = peer_fixture::fixture_short (p); }
    void operator() (CORBA::Char &v, const std::string &p) { v = peer_fixture::fixture_char (p); }
    void octet (CORBA::Octet &v, const std::string &p) { v = peer_fixture::fixture_octet (p); }
    void operator() (_CORBA_String_member &v, const std::string &p) { v = fixture_cstring (p); }
    // Taken by value because indexing a string sequence returns a temporary proxy, which cannot
    // bind to a non-const reference. The proxy refers to the slot, so the assignment still reaches
    // the sequence.
    void operator() (_CORBA_String_element v, const std::string &p) { v = fixture_cstring (p); }
    // A type with neither length() nor a record listing has no matching walk and fails to compile
    // here, so a new IDL struct needs its listing first.
    template <class T> void operator() (T &value, const std::string &p) { walk (*this, value, p); }

    template <class S> void count (S &s, const std::string &p)
    {
      // Setting the length creates default elements, which walk then fills one by one; a count of
      // zero leaves an empty sequence.
      s.length (peer_fixture::fixture_count (p));
    }

    // Builds a local value under the same path and inserts it by reference, which copies it into
    // the Any, so the local may go out of scope. Each case must match the type the Checker expects
    // for the same content.
    void any (CORBA::Any &a, const std::string &p, AnyContent content)
    {
      switch (content)
        {
        case AnyContent::StatItem:
          {
            Tovufm::StatItem v;
            (*this) (v, p);
            a <<= v;
            break;
          }
        case AnyContent::LGSeq:
          {
            Tovufm::LGSeq v;
            (*this) (v, p);
            a <<= v;
            break;
          }
        case AnyContent::AlmInfo:
          {
            Tovufm::AlmInfo v;
            (*this) (v, p);
            a <<= v;
            break;
          }
        case AnyContent::Empty:
          // A fresh Any has the tk_null TypeCode, the kind Checker::any asks for, and the
          // assignment discards whatever the Any held before.
          a = CORBA::Any ();
          break;
        }
    }
  };

  // A new value of type T holding the fixture of `path`.
  template <class T> T *make_new (const std::string &path)
  {
    // Ownership passes to the caller, as CORBA expects for variable-length results and out
    // parameters returned by pointer.
    T *value = new T;
    Maker m;
    m (*value, path);
    return value;
  }

  // For results held by value. A basic T such as CORBA::Long starts uninitialised and gets its
  // value from the Maker before it is returned.
  template <class T> T make_value (const std::string &path)
  {
    T value;
    Maker m;
    m (value, path);
    return value;
  }

  // ---------------------------------------------------------------- Checker

  struct Checker
  {
    // Values under a security token are never described, only located.
    static bool secret (const std::string &p) { return p.find (".Token") != std::string::npos; }

    // Every Mismatch is thrown from here, so hiding the detail of secret paths in this one place
    // covers numbers, strings and lengths alike. The path itself is kept, so the log still tells
    // which element differs.
    [[noreturn]] static void fail (const std::string &p, std::string detail)
    {
      throw Mismatch{ p, secret (p) ? std::string ("value differs") : std::move (detail) };
    }

    // Both values must deduce the same N, so a fixture function has to return exactly the CORBA
    // type it is compared with. The unary plus promotes short and octet to int, so an octet of 65
    // prints as 65 and not as a letter.
    template <class N> static void number (N got, N want, const std::string &p)
    {
      if (got != want)
        fail (p, "expected " + std::to_string (+want) + ", got " + std::to_string (+got));
    }

    // Shortens for the log only; the comparison uses the full strings. A text of 60 bytes prints
    // as its first 48 followed by "...", so two strings that differ later than that look the same
    // in the message. A null pointer prints without quotes, unlike the text "(null)".
    static std::string quoted (const char *s)
    {
      if (!s)
        return "(null)";
      std::string q (s);
      if (q.size () > 48)
        q = q.substr (0, 48) + "...";
      return "\"" + q + "\"";
    }

    void str (const char *got, const std::string &p)
    {
      const std::string want = peer_fixture::fixture_string (p);
      // Null is tested first because comparing a std::string with a null pointer is undefined. It
      // counts as a difference even where the fixture is the empty string.
      if (!got || want != got)
        fail (p, "expected " + quoted (want.c_str ()) + ", got " + quoted (got));
    }

    void operator() (const CORBA::Long &v, const std::string &p)
    {
      number (v, peer_fixture::fixture_long (p), p);
    }
    void operator() (const CORBA::Short &v, const std::string &p)
    {
      number (v, peer_fixture::fixture_short (p), p);
    }
    void operator() (const CORBA::Char &v, const std::string &p)
    {
      // The received character may be unprintable, so it is shown by its code: a newline where 'A'
      // is due gives "expected 'A', got code 10".
      const CORBA::Char want = static_cast<CORBA::Char> (peer_fixture::fixture_char (p));
      if (v != want)
        fail (p, std::string ("expected '") + static_cast<char> (want) + "', got code "
                   + std::to_string (+v));
    }
    void octet (const CORBA::Octet &v, const std::string &p)
    {
      number (v, peer_fixture::fixture_octet (p), p);
    }
    void operator() (const _CORBA_String_member &v, const std::string &p) { str (v.in (), p); }
    void operator() (const _CORBA_String_element &v, const std::string &p)
    {
      str (static_cast<const char *> (v), p);
    }
    // Takes what the overloads above do not match exactly: sequences and records, which walk
    // breaks down until those overloads apply.
    template <class T> void operator() (const T &value, const std::string &p)
    {
      walk (*this, value, p);
    }

    template <class S> void count (const S &s, const std::string &p)
    {
      // Reported at the path of the sequence itself, for example "expected 2 elements, got 3",
      // before any element is looked at.
      const CORBA::ULong want = peer_fixture::fixture_count (p);
      if (s.length () != want)
        fail (p, "expected " + std::to_string (want) + " elements, got "
                   + std::to_string (s.length ()));
    }

    // Checks the TypeCode, then extracts, then compares the content under the same path. The
    // TypeCode comes first so that a wrong type is reported by its id and not just as a failed
    // extraction.
    template <class T>
    void any_value (const CORBA::Any &a, const CORBA::TypeCode_ptr tc, const std::string &p)
    {
      CORBA::TypeCode_var got = a.type ();
      // equal is the strict comparison: a plain sequence does not pass for its alias LGSeq, where
      // equivalent would look through the alias.
      if (!got->equal (tc))
        fail (p, std::string ("Any holds another type: ") + type_id (got));
      // Extraction lends a pointer into the Any, which keeps ownership, so v must not be deleted
      // or used after the Any is gone.
      const T *v = nullptr;
      if (!(a >>= v))
        fail (p, "Any content cannot be extracted");
      (*this) (*v, p);
    }

    static std::string type_id (CORBA::TypeCode_ptr tc)
    {
      try
        {
          // Only some kinds carry a repository id; basic types and anonymous sequences raise
          // BadKind. An Any holding a CORBA long is then described as "kind 3".
          return tc->id ();
        }
      catch (const CORBA::TypeCode::BadKind &)
        {
          return "kind " + std::to_string (static_cast<int> (tc->kind ()));
        }
    }

    void any (const CORBA::Any &a, const std::string &p, AnyContent content)
    {
      switch (content)
        {
        case AnyContent::StatItem:
          any_value<Tovufm::StatItem> (a, Tovufm::_tc_StatItem, p);
          break;
        case AnyContent::LGSeq:
          any_value<Tovufm::LGSeq> (a, Tovufm::_tc_LGSeq, p);
          break;
        case AnyContent::AlmInfo:
          any_value<Tovufm::AlmInfo> (a, Tovufm::_tc_AlmInfo, p);
          break;
        case AnyContent::Empty:
          {
            CORBA::TypeCode_var got = a.type ();
            // Only tk_null counts as empty; an Any typed tk_void is a mismatch.
            if (got->kind () != CORBA::tk_null)
              fail (p, "expected an empty Any, got " + type_id (got));
            break;
          }
        }
    }
  };

  // Throws Mismatch unless `value` holds the fixture of `path`.
  template <class T> void check (const T &value, const std::string &path)
  {
    Checker c;
    c (value, path);
  }

  // Strings passed as parameters arrive as const char *, which check cannot take: the template
  // would send the pointer to walk, and no overload there accepts it.
  inline void check_string (const char *value, const std::string &path)
  {
    Checker c;
    c.str (value, path);
  }

} // namespace omni_fixture

#endif
