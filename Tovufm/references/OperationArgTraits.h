// The argument class that each of the module's parameter types gets in the stubs: the
// variable-size traits for variable-size records and for every sequence, the fixed-size
// traits for fixed-size records and the object traits for references. All of them hand a
// value to a request interceptor through the type's own copying operator<<=
// (TAO::Any_Insert_Policy_Stream). long, char and string use the ORB's own traits.
#ifndef TOVUFM_REFERENCES_OPERATION_ARG_TRAITS_H
#define TOVUFM_REFERENCES_OPERATION_ARG_TRAITS_H

#include "types/Types.h"
#include "references/AlarmConsumer.h"
#include "references/AlarmSupplier.h"
#include "any/AnyOperators.h"
#include "tao/Arg_Traits_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/Basic_Arguments.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/UB_String_Arguments.h"
#include "tao/Var_Size_Argument_T.h"
#include "tao/Fixed_Size_Argument_T.h"
#include "tao/Object_Argument_T.h"

namespace TAO
{
  // Variable-size records: an in value is referred to, an out value arrives as a new heap
  // record the caller owns.

  template <>
  class Arg_Traits< ::Tovufm::OpInfo>
    : public Var_Size_Arg_Traits_T< ::Tovufm::OpInfo, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::AlmEfdCond>
    : public Var_Size_Arg_Traits_T< ::Tovufm::AlmEfdCond, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::QueryCond>
    : public Var_Size_Arg_Traits_T< ::Tovufm::QueryCond, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::NBStatFilter>
    : public Var_Size_Arg_Traits_T< ::Tovufm::NBStatFilter, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::NBStatResult>
    : public Var_Size_Arg_Traits_T< ::Tovufm::NBStatResult, TAO::Any_Insert_Policy_Stream>
  {
  };

  // Sequences, which are all variable-size: the same classes as variable-size records.

  template <>
  class Arg_Traits< ::Tovufm::LGSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::LGSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::CONDSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::CONDSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::StrSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::StrSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::AlmInfoSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::AlmInfoSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::AlmRecordSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::AlmRecordSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::AlarmEventSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::AlarmEventSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::ExternalAlarmRecordSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::ExternalAlarmRecordSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::NBAlmExpSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::NBAlmExpSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::NBAlmKnowlgSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::NBAlmKnowlgSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::FilterCondSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::FilterCondSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::stCommonFailInfoSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::stCommonFailInfoSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::FailReasonSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::FailReasonSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::AlarmOperateErrInfoSeq>
    : public Var_Size_Arg_Traits_T< ::Tovufm::AlarmOperateErrInfoSeq, TAO::Any_Insert_Policy_Stream>
  {
  };

  // Fixed-size records: an in value is referred to, an out value is read straight into the
  // caller's record.

  template <>
  class Arg_Traits< ::Tovufm::StatItem>
    : public Fixed_Size_Arg_Traits_T< ::Tovufm::StatItem, TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::BufferInfo>
    : public Fixed_Size_Arg_Traits_T< ::Tovufm::BufferInfo, TAO::Any_Insert_Policy_Stream>
  {
  };

  // References: an in reference is written as it is and keeps the caller's count, an out
  // reference arrives as a new reference the caller owns.

  template <>
  class Arg_Traits< ::Tovufm::AlarmConsumer>
    : public Object_Arg_Traits_T< ::Tovufm::AlarmConsumer_ptr, ::Tovufm::AlarmConsumer_var, ::Tovufm::AlarmConsumer_out,
                                 TAO::Any_Insert_Policy_Stream>
  {
  };

  template <>
  class Arg_Traits< ::Tovufm::AlarmSupplier>
    : public Object_Arg_Traits_T< ::Tovufm::AlarmSupplier_ptr, ::Tovufm::AlarmSupplier_var, ::Tovufm::AlarmSupplier_out,
                                 TAO::Any_Insert_Policy_Stream>
  {
  };

}

#endif /* TOVUFM_REFERENCES_OPERATION_ARG_TRAITS_H */
