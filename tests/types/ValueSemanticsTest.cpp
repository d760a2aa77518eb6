// Value semantics of the mapped types: deep copies down to the innermost list, harmless
// self-assignment, the sequences' ownership of their buffers, the Any destructors, and the
// companion types client code is written against.
#include "CdrOctets.h"
#include "SampleValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{
  using namespace types_test;

  using Check = std::pair<const char *, std::function<void ()>>;

  // Runs the checks in the order listed. A failed ASSERT inside a check only leaves that check's
  // own function, so the entries after it still run and one broken type does not hide the next.
  void run (const std::vector<Check> &checks)
  {
    for (const Check &c : checks)
      {
        // The trace lasts until the end of this iteration, so a failure message carries the name
        // of the entry that caused it and of no other.
        SCOPED_TRACE (c.first);
        c.second ();
      }
  }

  /// A copy made by construction and one made by assignment can both be changed by
  /// @a mutate without the source changing.
  template <typename T, typename F> void expect_independent_copies (const T &source, F mutate)
  {
    const Octets before = encode (source);
    T constructed (source);
    T assigned;
    assigned = source;
    EXPECT_EQ (dump (encode (constructed)), dump (before));
    EXPECT_EQ (dump (encode (assigned)), dump (before));
    mutate (constructed);
    mutate (assigned);
    EXPECT_NE (dump (encode (constructed)), dump (before));
    EXPECT_NE (dump (encode (assigned)), dump (before));
    EXPECT_EQ (dump (encode (source)), dump (before));
  }

  TEST (ValueSemantics, CopiesAreDeepAtEveryLevel)
  {
    using namespace Tovufm;
    run ({
      { "IntSeqSeq inner value",
        [] {
          expect_independent_copies (
            seq<IntSeqSeq, IntSeq> ({ IntSeq (), seq<IntSeq, CORBA::Long> ({ 1, 2 }) }),
            [] (IntSeqSeq &s) { s[1][0] = 99; });
        } },
      { "StrSeqSeq inner string",
        [] {
          expect_independent_copies (
            seq<StrSeqSeq, StrSeq> ({ seq<StrSeq, const char *> ({ "a" }) }),
            [] (StrSeqSeq &s) { s[0][0] = "changed"; });
        } },
      { "AlarmEvent alarm.Paras",
        [] {
          expect_independent_copies (AlarmEvent{ 1, sample_alarm () },
                                     [] (AlarmEvent &e) { e.alarm.Paras[0] = 99; });
        } },
      { "AlmRecordSeq intExtParam",
        [] {
          expect_independent_copies (seq<AlmRecordSeq, AlmRecord> ({ sample_alarm () }),
                                     [] (AlmRecordSeq &s) { s[0].intExtParam[1][0] = 99; });
        } },
      { "NBAlmExpSeq reason text",
        [] {
          expect_independent_copies (seq<NBAlmExpSeq, NBAlmExp> ({ sample_explanation (1) }),
                                     [] (NBAlmExpSeq &s) { s[0].Reasons[1].Exp = "changed"; });
        } },
      { "FilterCondSeq parameter name",
        [] {
          expect_independent_copies (
            seq<FilterCondSeq, FilterCond> ({ sample_filter (1) }),
            [] (FilterCondSeq &s) { s[0].FilterRule[1].name = "changed"; });
        } },
      { "FilterCondSeq common string list",
        [] {
          expect_independent_copies (
            seq<FilterCondSeq, FilterCond> ({ sample_filter (1) }),
            [] (FilterCondSeq &s) { s[0].FilterRule[0].value[1] = "changed"; });
        } },
      { "FMIDMapsSeq field value",
        [] {
          expect_independent_copies (
            seq<FMIDMapsSeq, FMIDMAPs> ({ sample_map ("f") }),
            [] (FMIDMapsSeq &s) { s[0].idValueSeq[0].fieldValue = "changed"; });
        } },
      { "OpInfo token",
        [] {
          expect_independent_copies (
            OpInfo{ 1, "d", "u", 2, "t", seq<Tovusm::SecurityToken, CORBA::Octet> ({ 1 }) },
            [] (OpInfo &o) { o.Token[0] = 2; });
        } },
    });
  }

  /// Assigning @a value to itself leaves its octets unchanged.
  template <typename T> void expect_self_assignment_harmless (T value)
  {
    const Octets before = encode (value);
    T &same = value;
    value = same;
    EXPECT_EQ (dump (encode (value)), dump (before));
  }

  TEST (ValueSemantics, SelfAssignmentKeepsEverything)
  {
    using namespace Tovufm;
    run ({
      { "NBAlmExp", [] { expect_self_assignment_harmless (sample_explanation (1)); } },
      { "AlmRecord", [] { expect_self_assignment_harmless (sample_alarm ()); } },
      { "Param", [] { expect_self_assignment_harmless (sample_param ("p")); } },
      { "IntSeqSeq",
        [] {
          expect_self_assignment_harmless (
            seq<IntSeqSeq, IntSeq> ({ seq<IntSeq, CORBA::Long> ({ 1 }) }));
        } },
      { "ASSeq",
        [] {
          expect_self_assignment_harmless (seq<ASSeq, const char *> ({ "a", "b" }));
        } },
      { "FilterCondSeq",
        [] {
          expect_self_assignment_harmless (seq<FilterCondSeq, FilterCond> ({ sample_filter (1) }));
        } },
    });
  }

  TEST (SequenceOwnership, CopyOfBorrowedBufferOwnsItsOwn)
  {
    Tovufm::NBReason caller[2] = { sample_reason (1, "one"), sample_reason (2, "two") };
    {
      Tovufm::NBReasonSeq borrowed (2, 2, caller, false);
      EXPECT_FALSE (borrowed.release ());
      Tovufm::NBReasonSeq copy (borrowed);
      EXPECT_TRUE (copy.release ());
      EXPECT_NE (copy.get_buffer (), caller);
      EXPECT_EQ (copy.maximum (), 2u);
      copy[0].Exp = "changed";
    }
    // Neither the borrowing sequence nor the copy freed or changed the caller's records.
    EXPECT_STREQ (caller[0].Exp.in (), "one");
    EXPECT_STREQ (caller[1].Exp.in (), "two");

    char **strings = Tovufm::ASSeq::allocbuf (1);
    strings[0] = CORBA::string_dup ("mine");
    {
      Tovufm::ASSeq borrowed (1, 1, strings, false);
      Tovufm::ASSeq copy (borrowed);
      EXPECT_TRUE (copy.release ());
      EXPECT_STREQ (copy[0], "mine");
    }
    EXPECT_STREQ (strings[0], "mine");
    Tovufm::ASSeq::freebuf (strings);
  }

  TEST (SequenceOwnership, MaximumConstructorOwnsRoomForThatMany)
  {
    // The one-argument constructor sets the maximum, not the length: there is room for five
    // elements, but none may be indexed until length is raised.
    Tovufm::FdnQrySeq s (5);
    EXPECT_EQ (s.length (), 0u);
    EXPECT_EQ (s.maximum (), 5u);
    EXPECT_TRUE (s.release ());
    const Tovufm::FdnQry *buffer = s.get_buffer ();
    ASSERT_NE (buffer, nullptr);
    // Growing from 0 to 5 stays within the maximum, so the buffer must not move. The pointer saved
    // above would differ if length had reallocated. The last element, index 4, then reads as an
    // empty string, not as a null pointer.
    s.length (5);
    EXPECT_EQ (s.get_buffer (), buffer);
    EXPECT_STREQ (s[4].FDN.in (), "");

    Tovufm::FdnQrySeq empty;
    EXPECT_EQ (empty.maximum (), 0u);
    EXPECT_FALSE (empty.release ());
    EXPECT_EQ (empty.get_buffer (), nullptr);
  }

  template <typename... T> struct type_list
  {
  };

  using all_records =
    type_list<Tovufm::NBFMNameValue, Tovufm::NeInfo, Tovufm::OpInfo, Tovufm::AlmInfo,
              Tovufm::FdnQry, Tovufm::BufferInfo, Tovufm::AlmRecord, Tovufm::AlarmEvent,
              Tovufm::ExternalAlarmRecord, Tovufm::QueryCond, Tovufm::AlmEfdCond, Tovufm::NBReason,
              Tovufm::NBAlmExp, Tovufm::NBAlmKnowlg, Tovufm::NBStatFilter, Tovufm::StatItem,
              Tovufm::NBStatResult, Tovufm::ITFieldSortItem, Tovufm::MOInfo, Tovufm::FieldIDValue,
              Tovufm::FMIDMAPs, Tovufm::Param, Tovufm::FilterCond, Tovufm::stCommonFailInfo,
              Tovufm::FailReason, Tovufm::AlarmOperateErrInfo, Tovufm::GroupReason,
              Tovufm::GroupReasonExp>;

  using all_sequences =
    type_list<Tovufm::CHSeq, Tovufm::LGSeq, Tovufm::SHSeq, Tovufm::ASSeq, Tovufm::IntSeq,
              Tovufm::IntSeqSeq, Tovufm::StrSeq, Tovufm::StrSeqSeq, Tovufm::CONDSeq,
              Tovufm::NBFMNameValueSeq, Tovufm::NeInfoSeq, Tovufm::AlmInfoSeq, Tovufm::FdnQrySeq,
              Tovufm::AlmRecordSeq, Tovufm::AlarmEventSeq, Tovufm::ExternalAlarmRecordSeq,
              Tovufm::NBReasonSeq, Tovufm::NBAlmExpSeq, Tovufm::NBAlmKnowlgSeq,
              Tovufm::ITFieldSortItemSeq, Tovufm::FieldIDValueSeq, Tovufm::FMIDMapsSeq,
              Tovufm::SeqParamList, Tovufm::FilterCondSeq, Tovufm::stCommonFailInfoSeq,
              Tovufm::FailReasonSeq, Tovufm::AlarmOperateErrInfoSeq, Tovufm::GroupReasonSeq,
              Tovufm::GroupReasonExpSeq>;

  template <typename T> void free_through_any_destructor ()
  {
    T::_tao_any_destructor (nullptr);
    T *value = new T ();
    T::_tao_any_destructor (value);
  }

  template <typename... T> void free_each (type_list<T...>)
  {
    (free_through_any_destructor<T> (), ...);
  }

  // Null is a no-op; a heap value is freed with everything it owns (checked by the leak
  // and mismatch detectors of the sanitizer build).
  TEST (AnyDestructor, NullIsNoOpAndHeapValuesAreFreed)
  {
    free_each (all_records ());
    free_each (all_sequences ());

    Tovufm::FilterCondSeq *nested = new Tovufm::FilterCondSeq (
      seq<Tovufm::FilterCondSeq, Tovufm::FilterCond> ({ sample_filter (1) }));
    Tovufm::FilterCondSeq::_tao_any_destructor (nested);
    Tovufm::AlarmEvent *event = new Tovufm::AlarmEvent{ 1, sample_alarm () };
    Tovufm::AlarmEvent::_tao_any_destructor (event);
  }

  // The shape client code and the argument classes rely on.
  template <typename R, bool fixed> constexpr bool record_companions ()
  {
    if constexpr (fixed)
      return std::is_trivially_copyable<R>::value && std::is_trivially_destructible<R>::value
             && std::is_same<typename R::_out_type, R &>::value
             && std::is_same<typename R::_var_type, TAO_Fixed_Var_T<R>>::value;
    else
      return !std::is_trivially_destructible<R>::value
             && std::is_same<typename R::_out_type, TAO_Out_T<R>>::value
             && std::is_same<typename R::_var_type, TAO_Var_Var_T<R>>::value;
  }

  template <typename S, typename Base, typename Element> constexpr bool sequence_shape ()
  {
    return std::is_base_of<Base, S>::value && std::has_virtual_destructor<S>::value
           && std::is_same<typename S::_out_type, TAO_Seq_Out_T<S>>::value
           && std::is_constructible<S, CORBA::ULong, CORBA::ULong, Element *, CORBA::Boolean>::value
           && std::is_copy_assignable<S>::value;
  }

  using namespace Tovufm;
  static_assert (record_companions<AlmInfo, true> () && record_companions<BufferInfo, true> ()
                 && record_companions<FailReason, true> ()
                 && record_companions<GroupReason, true> ()
                 && record_companions<ITFieldSortItem, true> ()
                 && record_companions<StatItem, true> ());
  static_assert (record_companions<NBStatResult, false> () && record_companions<OpInfo, false> ()
                 && record_companions<AlmRecord, false> () && record_companions<MOInfo, false> ());
  static_assert (std::is_same<BufferInfo_out, BufferInfo &>::value);
  static_assert (std::is_same<NBStatResult_out, TAO_Out_T<NBStatResult>>::value);

  static_assert (sequence_shape<CHSeq, TAO::unbounded_value_sequence<CORBA::Char>, CORBA::Char> ());
  static_assert (
    sequence_shape<SHSeq, TAO::unbounded_value_sequence<CORBA::Short>, CORBA::Short> ());
  static_assert (sequence_shape<CONDSeq, TAO::unbounded_basic_string_sequence<char>, char *> ());
  static_assert (sequence_shape<IntSeqSeq, TAO::unbounded_value_sequence<IntSeq>, IntSeq> ());
  static_assert (sequence_shape<StrSeqSeq, TAO::unbounded_value_sequence<StrSeq>, StrSeq> ());
  // Lists declared over a record alias are built on the record itself.
  static_assert (sequence_shape<NBReasonSeq, TAO::unbounded_value_sequence<NBReason>, NBReason> ());
  static_assert (
    sequence_shape<FilterCondSeq, TAO::unbounded_value_sequence<FilterCond>, FilterCond> ());
  static_assert (sequence_shape<ITFieldSortItemSeq, TAO::unbounded_value_sequence<ITFieldSortItem>,
                                ITFieldSortItem> ());
  static_assert (std::is_same<FailReasonSeq_out, TAO_Seq_Out_T<FailReasonSeq>>::value);
  static_assert (std::is_same<AlmInfoSeq_var, TAO_FixedSeq_Var_T<AlmInfoSeq>>::value);
  static_assert (std::is_same<NBAlmExpSeq_var, TAO_VarSeq_Var_T<NBAlmExpSeq>>::value);

  static_assert (std::is_same<stNBReason, NBReason>::value
                 && std::is_same<stNBReason_out, NBReason_out>::value);
  static_assert (std::is_same<stFieldSortItem, ITFieldSortItem>::value
                 && std::is_same<stFieldSortItem_out, ITFieldSortItem &>::value);
  static_assert (std::is_same<CONDString, char *>::value
                 && std::is_same<CONDString_var, CORBA::String_var>::value
                 && std::is_same<CONDString_out, CORBA::String_out>::value);

  // Types of one shape stay distinct: no conversion between them.
  static_assert (!std::is_convertible<LGSeq, IntSeq>::value
                 && !std::is_convertible<IntSeq, LGSeq>::value);
  static_assert (!std::is_convertible<ASSeq, CONDSeq>::value
                 && !std::is_convertible<StrSeq, ASSeq>::value);
  static_assert (!std::is_convertible<FailReason, GroupReason>::value);
}
