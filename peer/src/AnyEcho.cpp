/*
 * Fills, copies and checks CORBA Any values for a table of named types, and arms faults for later
 * calls. The AnyEcho constructor builds the table, giving each name a type code, a function that
 * fills an Any and one that compares an Any with the same fixture. make and check look their name
 * up there, while echo needs no entry. All three run inside serve, which logs the noted outcome
 * and turns a fixture mismatch into BAD_PARAM.
 */
#include "AnyEcho.h"

#include "OmniFixture.h"
#include "Serve.h"

namespace peer
{
  namespace
  {

    using omni_fixture::Checker;
    using omni_fixture::Maker;

    // A record or sequence inserted with its own type code; `type` may name an
    // alias of T, which the Any then carries instead.
    template <class T>
    AnyEcho::Kind value_kind (CORBA::TypeCode_ptr type, CORBA::TypeCode_ptr own_type)
    {
      AnyEcho::Kind k;
      // The type code pointers are kept without a reference of their own, here and in the lambdas,
      // so they must outlive the table. The constructor passes the generated _tc_ constants, which
      // do.
      k.type = type;
      k.make = [type, own_type] (CORBA::Any &a, const std::string &path) {
        T value;
        Maker m;
        m (value, path);
        a <<= value;
        // The insertion has labelled the Any with T's own type code; an alias may replace it
        // because the two are equivalent. The test compares pointers, so the one-argument
        // overload, which passes the same pointer twice, skips the relabelling.
        if (type != own_type)
          a.type (type);
      };
      k.check = [own_type] (const CORBA::Any &a, const std::string &path) {
        // Relabelling needs a copy because the caller's Any is const. The copy also owns what
        // value points to after the extraction, so it has to stay alive until the comparison is
        // done.
        CORBA::Any plain (a);
        plain.type (own_type); // an alias' content is extracted as its record
        const T *value = nullptr;
        if (!(plain >>= value))
          Checker::fail (path, "Any content cannot be extracted");
        Checker c;
        c (*value, path);
      };
      return k;
    }

    template <class T> AnyEcho::Kind value_kind (CORBA::TypeCode_ptr type)
    {
      return value_kind<T> (type, type);
    }

    // An alias of string gives the Any operators no C++ type of its own to recognise, so the value
    // goes in and comes out as a plain string and only the label differs.
    AnyEcho::Kind cond_string_kind ()
    {
      AnyEcho::Kind k;
      k.type = Tovufm::_tc_CONDString;
      k.make = [] (CORBA::Any &a, const std::string &path) {
        a <<= peer_fixture::fixture_string (path).c_str ();
        a.type (Tovufm::_tc_CONDString);
      };
      k.check = [] (const CORBA::Any &a, const std::string &path) {
        CORBA::Any plain (a);
        plain.type (CORBA::_tc_string);
        const char *value = nullptr;
        if (!(plain >>= value))
          Checker::fail (path, "Any content cannot be extracted");
        Checker c;
        c.str (value, path);
      };
      return k;
    }

    // A reference to one of the peer's own objects, or nil.
    template <class Ref>
    AnyEcho::Kind reference_kind (CORBA::TypeCode_ptr type, CORBA::Object_ptr own, bool nil)
    {
      AnyEcho::Kind k;
      k.type = type;
      // Narrowed once, when the table is built; each lambda copies the _var and so holds its own
      // reference. With nil set, own is not used.
      typename Ref::_var_type target = nil ? Ref::_nil () : Ref::_narrow (own);
      k.make = [target] (CORBA::Any &a, const std::string &) {
        a <<= typename Ref::_ptr_type (target.in ());
      };
      k.check = [target, nil] (const CORBA::Any &a, const std::string &path) {
        // The extracted reference still belongs to the Any, so it is held in a plain _ptr and not
        // released.
        typename Ref::_ptr_type got = Ref::_nil ();
        if (!(a >>= got))
          Checker::fail (path, "Any content cannot be extracted");
        // The extraction must succeed for a nil reference too. In the other case nil is ruled out
        // first, since _is_equivalent needs an object to be called on.
        if (nil)
          {
            if (!CORBA::is_nil (got))
              Checker::fail (path, "expected a nil reference");
          }
        else if (CORBA::is_nil (got) || !got->_is_equivalent (target.in ()))
          {
            Checker::fail (path, "not a reference to the peer's own object");
          }
      };
      return k;
    }

  } // namespace

  AnyEcho::AnyEcho (CORBA::Object_ptr manager, CORBA::Object_ptr supplier,
                    CORBA::Object_ptr consumer)
  {
    using namespace Tovufm;
// RECORD_OR_SEQUENCE (NeInfo) becomes kinds_.emplace ("NeInfo", value_kind<NeInfo> (_tc_NeInfo));
// the using directive above lets the bare names resolve.
#define RECORD_OR_SEQUENCE(T) kinds_.emplace (#T, value_kind<T> (_tc_##T))
// RECORD_ALIAS (stMOInfo, MOInfo) registers "stMOInfo" with MOInfo as the C++ type, _tc_stMOInfo
// as the label and _tc_MOInfo for the extraction.
#define RECORD_ALIAS(A, T) kinds_.emplace (#A, value_kind<T> (_tc_##A, _tc_##T))
    // Records.
    RECORD_OR_SEQUENCE (NBFMNameValue);
    RECORD_OR_SEQUENCE (NeInfo);
    RECORD_OR_SEQUENCE (OpInfo);
    RECORD_OR_SEQUENCE (AlmInfo);
    RECORD_OR_SEQUENCE (NBReason);
    RECORD_OR_SEQUENCE (NBAlmExp);
    RECORD_OR_SEQUENCE (FdnQry);
    RECORD_OR_SEQUENCE (QueryCond);
    RECORD_OR_SEQUENCE (AlmRecord);
    RECORD_OR_SEQUENCE (AlarmEvent);
    RECORD_OR_SEQUENCE (ExternalAlarmRecord);
    RECORD_OR_SEQUENCE (AlmEfdCond);
    RECORD_OR_SEQUENCE (BufferInfo);
    RECORD_OR_SEQUENCE (FailReason);
    RECORD_OR_SEQUENCE (AlarmOperateErrInfo);
    RECORD_OR_SEQUENCE (NBAlmKnowlg);
    RECORD_OR_SEQUENCE (NBStatFilter);
    RECORD_OR_SEQUENCE (StatItem);
    RECORD_OR_SEQUENCE (NBStatResult);
    RECORD_OR_SEQUENCE (StatItemNode);
    RECORD_OR_SEQUENCE (ItemResult);
    RECORD_OR_SEQUENCE (ITFieldSortItem);
    RECORD_OR_SEQUENCE (MOInfo);
    RECORD_OR_SEQUENCE (FieldIDValue);
    RECORD_OR_SEQUENCE (FMIDMAPs);
    RECORD_OR_SEQUENCE (Param);
    RECORD_OR_SEQUENCE (FilterCond);
    RECORD_OR_SEQUENCE (stCommonFailInfo);
    RECORD_OR_SEQUENCE (GroupReason);
    RECORD_OR_SEQUENCE (GroupReasonExp);
    // Sequences.
    RECORD_OR_SEQUENCE (CHSeq);
    RECORD_OR_SEQUENCE (LGSeq);
    RECORD_OR_SEQUENCE (SHSeq);
    RECORD_OR_SEQUENCE (ASSeq);
    RECORD_OR_SEQUENCE (IntSeq);
    RECORD_OR_SEQUENCE (IntSeqSeq);
    RECORD_OR_SEQUENCE (StrSeq);
    RECORD_OR_SEQUENCE (StrSeqSeq);
    RECORD_OR_SEQUENCE (NBFMNameValueSeq);
    RECORD_OR_SEQUENCE (NeInfoSeq);
    RECORD_OR_SEQUENCE (AlmInfoSeq);
    RECORD_OR_SEQUENCE (NBReasonSeq);
    RECORD_OR_SEQUENCE (NBAlmExpSeq);
    RECORD_OR_SEQUENCE (FdnQrySeq);
    RECORD_OR_SEQUENCE (AlmRecordSeq);
    RECORD_OR_SEQUENCE (AlarmEventSeq);
    RECORD_OR_SEQUENCE (ExternalAlarmRecordSeq);
    RECORD_OR_SEQUENCE (CONDSeq);
    RECORD_OR_SEQUENCE (FailReasonSeq);
    RECORD_OR_SEQUENCE (AlarmOperateErrInfoSeq);
    RECORD_OR_SEQUENCE (NBAlmKnowlgSeq);
    RECORD_OR_SEQUENCE (ITFieldSortItemSeq);
    RECORD_OR_SEQUENCE (FieldIDValueSeq);
    RECORD_OR_SEQUENCE (FMIDMapsSeq);
    RECORD_OR_SEQUENCE (SeqParamList);
    RECORD_OR_SEQUENCE (FilterCondSeq);
    RECORD_OR_SEQUENCE (stCommonFailInfoSeq);
    RECORD_OR_SEQUENCE (GroupReasonSeq);
    RECORD_OR_SEQUENCE (GroupReasonExpSeq);
    // Record aliases.
    RECORD_ALIAS (stNBReason, NBReason);
    RECORD_ALIAS (stNBAlmExp, NBAlmExp);
    RECORD_ALIAS (stNBAlmKnowlg, NBAlmKnowlg);
    RECORD_ALIAS (stNBStatFilter, NBStatFilter);
    RECORD_ALIAS (stStatItem, StatItem);
    RECORD_ALIAS (stNBStatResult, NBStatResult);
    RECORD_ALIAS (stStatItemNode, StatItemNode);
    RECORD_ALIAS (stItemResult, ItemResult);
    RECORD_ALIAS (stFieldSortItem, ITFieldSortItem);
    RECORD_ALIAS (stMOInfo, MOInfo);
    RECORD_ALIAS (stFilterCond, FilterCond);
#undef RECORD_ALIAS
#undef RECORD_OR_SEQUENCE
    kinds_.emplace ("CONDString", cond_string_kind ());
    // The sibling modules' types.
    kinds_.emplace ("Tovusm::SecurityToken",
                    value_kind<Tovusm::SecurityToken> (Tovusm::_tc_SecurityToken));
    kinds_.emplace ("Tovucommon::StringSeq",
                    value_kind<Tovucommon::StringSeq> (Tovucommon::_tc_StringSeq));
    // References.
    kinds_.emplace ("AlarmConsumer",
                    reference_kind<AlarmConsumer> (_tc_AlarmConsumer, consumer, false));
    kinds_.emplace ("AlarmSupplier",
                    reference_kind<AlarmSupplier> (_tc_AlarmSupplier, supplier, false));
    kinds_.emplace ("NorthboundFaultManager", reference_kind<NorthboundFaultManager> (
                                                _tc_NorthboundFaultManager, manager, false));
    // The nil variants carry the same type codes as the entries above, so only the content check
    // tells them apart.
    kinds_.emplace ("AlarmConsumer:nil",
                    reference_kind<AlarmConsumer> (_tc_AlarmConsumer, consumer, true));
    kinds_.emplace ("AlarmSupplier:nil",
                    reference_kind<AlarmSupplier> (_tc_AlarmSupplier, supplier, true));
    kinds_.emplace ("NorthboundFaultManager:nil", reference_kind<NorthboundFaultManager> (
                                                    _tc_NorthboundFaultManager, manager, true));
  }

  const AnyEcho::Kind &AnyEcho::kind (const char *which) const
  {
    // A null name is looked up as the empty string, which no entry uses, so it ends in BAD_PARAM
    // like an unknown name. Callers may therefore use which as a C string once this returns.
    auto it = kinds_.find (which ? which : "");
    if (it == kinds_.end ())
      {
        // Noted before the throw so that serve can append it to the line for the raised exception.
        note_outcome (std::string ("unknown type name ") + (which ? which : ""));
        throw CORBA::BAD_PARAM (peer_fixture::kUnknownWhichMinor, CORBA::COMPLETED_NO);
      }
    return it->second;
  }

  CORBA::Any *AnyEcho::echo (const CORBA::Any &value)
  {
    return serve ("echo", [&] {
      CORBA::TypeCode_var type = value.type ();
      note_outcome ("ok " + Checker::type_id (type));
      return new CORBA::Any (value);
    });
  }

  CORBA::Any *AnyEcho::make (const char *which)
  {
    return serve ("make", [&] {
      const Kind &k = kind (which);
      // The _var frees the Any should the filling throw; _retn hands it to the caller at the end.
      CORBA::Any_var a = new CORBA::Any;
      // The fixture is derived from the path, so check has to build the same one: "any.NeInfo" for
      // "NeInfo".
      k.make (a.inout (), std::string ("any.") + which);
      note_outcome (std::string ("ok ") + which);
      return a._retn ();
    });
  }

  CORBA::Boolean AnyEcho::check (const CORBA::Any &value, const char *which)
  {
    return serve ("check", [&] () -> CORBA::Boolean {
      const Kind &k = kind (which);
      CORBA::TypeCode_var type = value.type ();
      // equal tells an alias from its target, while equivalent looks through aliases. An Any
      // labelled NBReason but checked as stNBReason therefore gives false with the note
      // "(equivalent, not equal)".
      if (!type->equal (k.type))
        {
          note_outcome (std::string ("false: ") + which + " expected, the Any holds "
                        + Checker::type_id (type)
                        + (type->equivalent (k.type) ? " (equivalent, not equal)" : ""));
          return false;
        }
      // A wrong type only returns false, but wrong content leaves here as a Mismatch, which
      // reaches the client as BAD_PARAM.
      k.check (value, std::string ("any.") + which);
      note_outcome (std::string ("ok ") + which);
      return true;
    });
  }

  // Validates the completion letter and the exception name before arming, so a refused call arms
  // nothing. It stays outside serve and logs for itself, so an armed fault is not used up by
  // failNext.
  void PeerControl::failNext (const char *operation, const char *exceptionName, CORBA::ULong minor,
                              CORBA::Char completion)
  {
    const std::string name = exceptionName ? exceptionName : "";
    CORBA::CompletionStatus status;
    switch (completion)
      {
      case 'Y':
        status = CORBA::COMPLETED_YES;
        break;
      case 'N':
        status = CORBA::COMPLETED_NO;
        break;
      case 'M':
        status = CORBA::COMPLETED_MAYBE;
        break;
      default:
        log_line ("failNext", "bad completion");
        throw CORBA::BAD_PARAM (peer_fixture::kUnknownWhichMinor, CORBA::COMPLETED_NO);
      }
    if (peer_fixture::system_exception_index (name) < 0)
      {
        log_line ("failNext", "unknown exception " + name);
        throw CORBA::BAD_PARAM (peer_fixture::kUnknownWhichMinor, CORBA::COMPLETED_NO);
      }
    // A null operation name is armed as the empty string, which the log shows as "(any)".
    arm_fault (operation ? operation : "", name, minor, status);
    log_line ("failNext",
              std::string ("ok ") + (operation && *operation ? operation : "(any)") + " " + name);
  }

} // namespace peer
