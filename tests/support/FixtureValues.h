// The check-mode peer's fixture values, in this library's mapping of the module.
//
// peer_fixture.h gives every value as a function of its path ("login.in.opInfo.Wsid",
// "getQueryAlarmData.out.almRecords[1].strExtParam[0][2]"; grammar in peer/README.md).
// Here those values meet our types:
//
//   auto info = fixture_values::make<Tovufm::OpInfo> ("logout.in.opInfo");
//   fixture_values::fill (records, "getQueryAlarmData.out.almRecords");
//   EXPECT_EQ ("", fixture_values::mismatch (*records, "getQueryAlarmData.out.almRecords"));
//
// mismatch() names the first value, in wire order, that is not its fixture, so a failing
// test says which field is wrong. The fields of each record are listed once, in
// visit_fields(); filling and comparing are generic over longs, shorts, chars, octets,
// strings, sequences (element counts from fixture_count), sequences of sequences, nested
// records and the Any of a StatItemNode, exactly as the peer walks omniORB's mapping of the
// same IDL.
#ifndef TOVUFM_TESTS_SUPPORT_FIXTURE_VALUES_H
#define TOVUFM_TESTS_SUPPORT_FIXTURE_VALUES_H

#include "TovufmC.h"
#include "peer_fixture.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace fixture_values
{
  using peer_fixture::at;
  using peer_fixture::field;

  // ------------------------------------------------------------------ field lists
  //
  // visit_fields (record, f) calls f ("FieldName", member) for every field in declaration
  // (and so wire) order; `record` may be const.

#define FIXTURE_RECORD(T) \
  template <class R, class F> \
  std::enable_if_t<std::is_same_v<std::remove_const_t<R>, ::Tovufm::T>> visit_fields (R &r, F &&f)
#define FIELD(name) f (#name, r.name)

  FIXTURE_RECORD (NBFMNameValue)
  {
    FIELD (name);
    FIELD (value);
  }
  FIXTURE_RECORD (NeInfo)
  {
    FIELD (NEType);
    FIELD (NEFdn);
  }
  FIXTURE_RECORD (OpInfo)
  {
    FIELD (Wsid);
    FIELD (Domain);
    FIELD (Username);
    FIELD (Userid);
    FIELD (Terminal);
    FIELD (Token);
  }
  FIXTURE_RECORD (AlmInfo)
  {
    FIELD (NEType);
    FIELD (AlmID);
  }
  FIXTURE_RECORD (FdnQry)
  {
    FIELD (FDN);
    FIELD (AlmId);
  }
  FIXTURE_RECORD (BufferInfo)
  {
    FIELD (MaxCount);
    FIELD (Start);
  }
  FIXTURE_RECORD (AlmRecord)
  {
    FIELD (Csn);
    FIELD (Category);
    FIELD (FDN);
    FIELD (NE);
    FIELD (DevCsn);
    FIELD (Id);
    FIELD (Type);
    FIELD (Level);
    FIELD (Restore);
    FIELD (Confirm);
    FIELD (Operator);
    FIELD (Paras);
    FIELD (ExtendInfo);
    FIELD (LinkFDN);
    FIELD (LinkType);
    FIELD (ReasonId);
    FIELD (ClearOperator);
    FIELD (intExtParam);
    FIELD (strExtParam);
  }
  FIXTURE_RECORD (AlarmEvent)
  {
    FIELD (eventId);
    FIELD (alarm);
  }
  FIXTURE_RECORD (ExternalAlarmRecord)
  {
    FIELD (csn);
    FIELD (category);
    FIELD (fdn);
    FIELD (moName);
    FIELD (neType);
    FIELD (neFdn);
    FIELD (neName);
    FIELD (devCsn);
    FIELD (id);
    FIELD (alarmName);
    FIELD (type);
    FIELD (level);
    FIELD (isCleared);
    FIELD (isAcked);
    FIELD (lNEOccurDate);
    FIELD (lNEOccurTime);
    FIELD (lNEOtTimeZone);
    FIELD (lNEOtDSTOffset);
    FIELD (lSvrOccurDate);
    FIELD (lSvrOccurTime);
    FIELD (lSvrOtTimeZone);
    FIELD (lSvrOtDSTOffset);
    FIELD (lNEAckDate);
    FIELD (lNEAckTime);
    FIELD (lNEAtTimeZone);
    FIELD (lNEAtDSTOffset);
    FIELD (lSvrAckDate);
    FIELD (lSvrAckTime);
    FIELD (lSvrAtTimeZone);
    FIELD (lSvrAtDSTOffset);
    FIELD (lNEClearDate);
    FIELD (lNEClearTime);
    FIELD (lNECtTimeZone);
    FIELD (lNECtDSTOffset);
    FIELD (lSvrClearDate);
    FIELD (lSvrClearTime);
    FIELD (lSvrCtTimeZone);
    FIELD (lSvrCtDSTOffset);
    FIELD (operatorName);
    FIELD (ClearOperatorName);
    FIELD (paras);
    FIELD (extendInfo);
  }
  FIXTURE_RECORD (QueryCond)
  {
    FIELD (Category);
    FIELD (lTimeType);
    FIELD (StartDate);
    FIELD (StartTime);
    FIELD (EndDate);
    FIELD (EndTime);
    FIELD (Alms);
    FIELD (FDNs);
    FIELD (Domain);
    FIELD (AlarmTypes);
    FIELD (AlarmLevels);
    FIELD (Status);
    FIELD (lsNameValue);
  }
  FIXTURE_RECORD (AlmEfdCond)
  {
    FIELD (Category);
    FIELD (NEType);
    FIELD (FDNs);
    FIELD (domain);
    FIELD (AlarmIDs);
    FIELD (AlarmTypes);
    FIELD (AlarmLevels);
  }
  FIXTURE_RECORD (NBReason)
  {
    FIELD (ExpTimeStamp);
    FIELD (OperationType);
    FIELD (ReasonId);
    FIELD (Exp);
    FIELD (Advice);
    FIELD (Format);
    FIELD (Meaning);
  }
  FIXTURE_RECORD (NBAlmExp)
  {
    FIELD (Alm);
    FIELD (Category);
    FIELD (Level);
    FIELD (Type);
    FIELD (AlmName);
    FIELD (LinkType);
    FIELD (ReasonType);
    FIELD (Reasons);
  }
  FIXTURE_RECORD (NBAlmKnowlg)
  {
    FIELD (Alm);
    FIELD (Knowlg);
  }
  FIXTURE_RECORD (NBStatFilter)
  {
    FIELD (lTimeType);
    FIELD (StartDate);
    FIELD (StartTime);
    FIELD (EndDate);
    FIELD (EndTime);
    FIELD (NEFDNs);
    FIELD (FDNs);
    FIELD (NETypes);
    FIELD (AlarmIDs);
    FIELD (Categorys);
    FIELD (AlarmTypes);
    FIELD (AlarmLevels);
    FIELD (Status);
    FIELD (LinkFDNs);
    FIELD (LinkTypes);
  }
  FIXTURE_RECORD (StatItem)
  {
    FIELD (NEFDN);
    FIELD (FDN);
    FIELD (NEType);
    FIELD (AlarmName);
    FIELD (AlarmLevel);
    FIELD (AlarmType);
    FIELD (Category);
    FIELD (Status);
    FIELD (Day);
    FIELD (Hour);
    FIELD (LinkFDN);
    FIELD (LinkType);
  }
  FIXTURE_RECORD (NBStatResult)
  {
    FIELD (Item1s);
    FIELD (Item2s);
    FIELD (Item3s);
    FIELD (Item4s);
    FIELD (Data);
  }
  FIXTURE_RECORD (StatItemNode)
  {
    FIELD (type);
    FIELD (statItem);
  }
  FIXTURE_RECORD (ItemResult)
  {
    FIELD (Item1s);
    FIELD (Item2s);
    FIELD (Item3s);
    FIELD (Item4s);
  }
  FIXTURE_RECORD (ITFieldSortItem)
  {
    FIELD (field);
    FIELD (order);
  }
  FIXTURE_RECORD (MOInfo)
  {
    FIELD (szMOName);
  }
  FIXTURE_RECORD (FieldIDValue)
  {
    FIELD (fieldID);
    FIELD (fieldValue);
  }
  FIXTURE_RECORD (FMIDMAPs)
  {
    FIELD (fieldName);
    FIELD (idValueSeq);
  }
  FIXTURE_RECORD (Param)
  {
    FIELD (name);
    FIELD (value);
  }
  FIXTURE_RECORD (FilterCond)
  {
    FIELD (FilterID);
    FIELD (FilterRule);
  }
  FIXTURE_RECORD (stCommonFailInfo)
  {
    FIELD (reason);
    FIELD (strObject);
  }
  FIXTURE_RECORD (FailReason)
  {
    FIELD (csn);
    FIELD (errorCode);
  }
  FIXTURE_RECORD (AlarmOperateErrInfo)
  {
    FIELD (errCode);
    FIELD (csnSeq);
  }
  FIXTURE_RECORD (GroupReason)
  {
    FIELD (groupId);
    FIELD (reasonId);
  }
  FIXTURE_RECORD (GroupReasonExp)
  {
    FIELD (groupId);
    FIELD (reasonId);
    FIELD (exp);
    FIELD (advice);
  }

#undef FIELD
#undef FIXTURE_RECORD

  // ------------------------------------------------------------------ value categories

  namespace detail
  {
    struct no_op
    {
      template <class M> void operator() (const char *, M &) const {}
    };

    template <class T, class = void> struct is_record : std::false_type
    {
    };
    template <class T>
    struct is_record<T, std::void_t<decltype (visit_fields (std::declval<T &> (), no_op ()))>>
      : std::true_type
    {
    };

    // Every sequence of the mapping has length () and length (n); nothing else here does.
    template <class T, class = void> struct is_sequence : std::false_type
    {
    };
    template <class T>
    struct is_sequence<T, std::void_t<decltype (std::declval<const T &> ().length ()),
                                      decltype (std::declval<T &> ().length (0u))>> : std::true_type
    {
    };

    // What the Any of a StatItemNode holds follows the node's field name, so that an
    // ItemResult carries four kinds of content: Item2s an LGSeq, Item3s an AlmInfo, Item4s
    // nothing, every other node a StatItem. @a any_path is "<node>.statItem".
    enum class AnyContent
    {
      StatItem,
      LGSeq,
      AlmInfo,
      Empty
    };

    inline AnyContent any_content_of (const std::string &any_path)
    {
      const std::string node = any_path.substr (0, any_path.rfind ('.'));
      auto ends_with = [&] (const std::string &suffix) {
        return node.size () >= suffix.size ()
               && node.compare (node.size () - suffix.size (), suffix.size (), suffix) == 0;
      };
      if (ends_with (".Item2s"))
        return AnyContent::LGSeq;
      if (ends_with (".Item3s"))
        return AnyContent::AlmInfo;
      if (ends_with (".Item4s"))
        return AnyContent::Empty;
      return AnyContent::StatItem;
    }

    // Values under a security token are located, never shown, as the peer does.
    inline bool secret (const std::string &path)
    {
      return path.find (".Token") != std::string::npos;
    }
  }

  // ------------------------------------------------------------------ filling

  class Filler
  {
  public:
    void operator() (CORBA::Long &v, const std::string &p) const
    {
      v = peer_fixture::fixture_long (p);
    }
    void operator() (CORBA::Short &v, const std::string &p) const
    {
      v = peer_fixture::fixture_short (p);
    }
    void operator() (CORBA::Char &v, const std::string &p) const
    {
      v = peer_fixture::fixture_char (p);
    }
    void operator() (CORBA::Octet &v, const std::string &p) const
    {
      v = peer_fixture::fixture_octet (p);
    }
    // Both copy the string.
    void operator() (TAO::String_Manager &s, const std::string &p) const
    {
      s = peer_fixture::fixture_string (p).c_str ();
    }
    void operator() (TAO::details::string_sequence_element<char> s, const std::string &p) const
    {
      s = peer_fixture::fixture_string (p).c_str ();
    }

    void operator() (CORBA::Any &a, const std::string &p) const
    {
      switch (detail::any_content_of (p))
        {
        case detail::AnyContent::StatItem:
          a <<= this->value<Tovufm::StatItem> (p);
          break;
        case detail::AnyContent::LGSeq:
          a <<= this->value<Tovufm::LGSeq> (p);
          break;
        case detail::AnyContent::AlmInfo:
          a <<= this->value<Tovufm::AlmInfo> (p);
          break;
        case detail::AnyContent::Empty:
          a = CORBA::Any ();
          break;
        }
    }

    template <class S>
    std::enable_if_t<detail::is_sequence<S>::value> operator() (S &s, const std::string &p) const
    {
      s.length (peer_fixture::fixture_count (p));
      for (CORBA::ULong i = 0; i < s.length (); ++i)
        (*this) (s[i], at (p, i));
    }

    template <class R>
    std::enable_if_t<detail::is_record<R>::value> operator() (R &r, const std::string &p) const
    {
      visit_fields (r, [&] (const char *name, auto &member) { (*this) (member, field (p, name)); });
    }

  private:
    template <class T> T value (const std::string &p) const
    {
      T v{};
      (*this) (v, p);
      return v;
    }
  };

  /// Gives @a value the fixture of @a path.
  template <class T> void fill (T &value, const std::string &path)
  {
    Filler () (value, path);
  }

  /// A new value holding the fixture of @a path.
  template <class T> T make (const std::string &path)
  {
    T value{};
    fill (value, path);
    return value;
  }

  // ------------------------------------------------------------------ comparing

  /// The first value that is not its fixture.
  struct Difference
  {
    std::string path;
    std::string detail;
  };

  class Comparer
  {
  public:
    const std::optional<Difference> &first () const { return this->first_; }

    void operator() (const CORBA::Long &v, const std::string &p)
    {
      this->number (v, peer_fixture::fixture_long (p), p);
    }
    void operator() (const CORBA::Short &v, const std::string &p)
    {
      this->number (v, peer_fixture::fixture_short (p), p);
    }
    void operator() (const CORBA::Octet &v, const std::string &p)
    {
      this->number (v, peer_fixture::fixture_octet (p), p);
    }
    void operator() (const CORBA::Char &v, const std::string &p)
    {
      const CORBA::Char want = peer_fixture::fixture_char (p);
      if (v != want)
        this->fail (p, std::string ("expected '") + want + "', got code "
                         + std::to_string (static_cast<int> (static_cast<unsigned char> (v))));
    }
    void operator() (const char *s, const std::string &p)
    {
      const std::string want = peer_fixture::fixture_string (p);
      if (s == nullptr || want != s)
        this->fail (p, "expected " + quoted (want.c_str ()) + ", got " + quoted (s));
    }
    void operator() (char *s, const std::string &p) { (*this) (static_cast<const char *> (s), p); }
    void operator() (const TAO::String_Manager &s, const std::string &p) { (*this) (s.in (), p); }

    void operator() (const CORBA::Any &a, const std::string &p)
    {
      switch (detail::any_content_of (p))
        {
        case detail::AnyContent::StatItem:
          this->content<Tovufm::StatItem> (a, Tovufm::_tc_StatItem, p);
          break;
        case detail::AnyContent::LGSeq:
          this->content<Tovufm::LGSeq> (a, Tovufm::_tc_LGSeq, p);
          break;
        case detail::AnyContent::AlmInfo:
          this->content<Tovufm::AlmInfo> (a, Tovufm::_tc_AlmInfo, p);
          break;
        case detail::AnyContent::Empty:
          if (a._tao_get_typecode ()->kind () != CORBA::tk_null)
            this->fail (p, "expected an empty Any, got kind " + kind_of (a));
          break;
        }
    }

    template <class S>
    std::enable_if_t<detail::is_sequence<S>::value> operator() (const S &s, const std::string &p)
    {
      const CORBA::ULong want = peer_fixture::fixture_count (p);
      if (s.length () != want)
        return this->fail (p, "expected " + std::to_string (want) + " elements, got "
                                + std::to_string (s.length ()));
      for (CORBA::ULong i = 0; i < s.length () && !this->first_; ++i)
        (*this) (s[i], at (p, i));
    }

    template <class R>
    std::enable_if_t<detail::is_record<R>::value> operator() (const R &r, const std::string &p)
    {
      visit_fields (r, [&] (const char *name, const auto &member) {
        if (!this->first_)
          (*this) (member, field (p, name));
      });
    }

  private:
    // The Any must carry the type's own type code (equal, not only equivalent) and a value
    // that is the fixture.
    template <class T>
    void content (const CORBA::Any &a, CORBA::TypeCode_ptr tc, const std::string &p)
    {
      if (!a._tao_get_typecode ()->equal (tc))
        return this->fail (p, "the Any holds another type, kind " + kind_of (a));
      const T *v = nullptr;
      if (!(a >>= v))
        return this->fail (p, "the Any's value cannot be extracted");
      (*this) (*v, p);
    }

    static std::string kind_of (const CORBA::Any &a)
    {
      return std::to_string (static_cast<int> (a._tao_get_typecode ()->kind ()));
    }

    template <class N> void number (N got, N want, const std::string &p)
    {
      if (got != want)
        this->fail (p, "expected " + std::to_string (+want) + ", got " + std::to_string (+got));
    }

    void fail (const std::string &p, std::string what)
    {
      if (!this->first_)
        this->first_ = Difference{ p, detail::secret (p) ? "value differs" : std::move (what) };
    }

    static std::string quoted (const char *s)
    {
      if (s == nullptr)
        return "(null)";
      std::string q (s);
      if (q.size () > 48)
        q = q.substr (0, 48) + "...";
      return "\"" + q + "\"";
    }

    std::optional<Difference> first_;
  };

  /// The first value of @a value, in wire order, that is not the fixture of @a path.
  template <class T> std::optional<Difference> difference (const T &value, const std::string &path)
  {
    Comparer c;
    c (value, path);
    return c.first ();
  }

  /// "" when @a value holds the fixture of @a path, else "<path>: <what differs>".
  template <class T> std::string mismatch (const T &value, const std::string &path)
  {
    const std::optional<Difference> d = difference (value, path);
    return d ? d->path + ": " + d->detail : std::string ();
  }

  /// mismatch() for a string given by pointer (an in or out string parameter).
  inline std::string string_mismatch (const char *value, const std::string &path)
  {
    return mismatch (value, path);
  }
}

#endif /* TOVUFM_TESTS_SUPPORT_FIXTURE_VALUES_H */
