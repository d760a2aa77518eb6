// Who calls and what a request is about: the calling operator, element and alarm
// identities, name lists and the window of a paged result.
#ifndef TOVUFM_TYPES_IDENTITY_RECORDS_H
#define TOVUFM_TYPES_IDENTITY_RECORDS_H

#include "Tovufm_export.h"
#include "types/BasicSequences.h"
#include "TovusmC.h"
#include "tao/Basic_Types.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/String_Manager_T.h"
#include "tao/VarOut_T.h"
#include "tao/Sequence_T.h"
#include "tao/Seq_Var_T.h"
#include "tao/Seq_Out_T.h"

namespace Tovufm
{
  // A free name and value pair of a query condition.
  struct NBFMNameValue;
  typedef TAO_Var_Var_T<NBFMNameValue> NBFMNameValue_var;
  typedef TAO_Out_T<NBFMNameValue> NBFMNameValue_out;

  struct Tovufm_Export NBFMNameValue
  {
    typedef NBFMNameValue_var _var_type;
    typedef NBFMNameValue_out _out_type;

    static void _tao_any_destructor (void *);

    ::TAO::String_Manager name;
    ::TAO::String_Manager value;
  };
}

// Base of NBFMNameValueSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::NBFMNameValue>;

namespace Tovufm
{
  // A list of name and value pairs.
  class NBFMNameValueSeq;
  typedef TAO_VarSeq_Var_T<NBFMNameValueSeq> NBFMNameValueSeq_var;
  typedef TAO_Seq_Out_T<NBFMNameValueSeq> NBFMNameValueSeq_out;

  class Tovufm_Export NBFMNameValueSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::NBFMNameValue>
  {
  public:
    typedef NBFMNameValueSeq_var _var_type;
    typedef NBFMNameValueSeq_out _out_type;

    NBFMNameValueSeq () {}
    NBFMNameValueSeq (::CORBA::ULong max);
    NBFMNameValueSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NBFMNameValue *buffer,
                      ::CORBA::Boolean release = false);
    NBFMNameValueSeq (const NBFMNameValueSeq &seq);
    NBFMNameValueSeq &operator= (const NBFMNameValueSeq &) = default;
    virtual ~NBFMNameValueSeq ();

    static void _tao_any_destructor (void *);
  };

  // An element named by its type and its distinguished name.
  struct NeInfo;
  typedef TAO_Var_Var_T<NeInfo> NeInfo_var;
  typedef TAO_Out_T<NeInfo> NeInfo_out;

  struct Tovufm_Export NeInfo
  {
    typedef NeInfo_var _var_type;
    typedef NeInfo_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long NEType;
    ::TAO::String_Manager NEFdn;
  };
}

// Base of NeInfoSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::NeInfo>;

namespace Tovufm
{
  // A list of elements.
  class NeInfoSeq;
  typedef TAO_VarSeq_Var_T<NeInfoSeq> NeInfoSeq_var;
  typedef TAO_Seq_Out_T<NeInfoSeq> NeInfoSeq_out;

  class Tovufm_Export NeInfoSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::NeInfo>
  {
  public:
    typedef NeInfoSeq_var _var_type;
    typedef NeInfoSeq_out _out_type;

    NeInfoSeq () {}
    NeInfoSeq (::CORBA::ULong max);
    NeInfoSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NeInfo *buffer,
               ::CORBA::Boolean release = false);
    NeInfoSeq (const NeInfoSeq &seq);
    NeInfoSeq &operator= (const NeInfoSeq &) = default;
    virtual ~NeInfoSeq ();

    static void _tao_any_destructor (void *);
  };

  // The calling operator; first argument of every fault-manager operation.
  // The token belongs to the session module and is written and read by its own operators.
  struct OpInfo;
  typedef TAO_Var_Var_T<OpInfo> OpInfo_var;
  typedef TAO_Out_T<OpInfo> OpInfo_out;

  struct Tovufm_Export OpInfo
  {
    typedef OpInfo_var _var_type;
    typedef OpInfo_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long Wsid;
    ::TAO::String_Manager Domain;
    ::TAO::String_Manager Username;
    ::CORBA::Long Userid;
    ::TAO::String_Manager Terminal;
    ::Tovusm::SecurityToken Token;
  };

  // An alarm named by element type and alarm number.
  struct AlmInfo;
  typedef TAO_Fixed_Var_T<AlmInfo> AlmInfo_var;
  typedef AlmInfo &AlmInfo_out;

  struct Tovufm_Export AlmInfo
  {
    typedef AlmInfo_var _var_type;
    typedef AlmInfo_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long NEType;
    ::CORBA::Long AlmID;
  };
}

// Base of AlmInfoSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::AlmInfo>;

namespace Tovufm
{
  // A list of alarm identities.
  class AlmInfoSeq;
  typedef TAO_FixedSeq_Var_T<AlmInfoSeq> AlmInfoSeq_var;
  typedef TAO_Seq_Out_T<AlmInfoSeq> AlmInfoSeq_out;

  class Tovufm_Export AlmInfoSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::AlmInfo>
  {
  public:
    typedef AlmInfoSeq_var _var_type;
    typedef AlmInfoSeq_out _out_type;

    AlmInfoSeq () {}
    AlmInfoSeq (::CORBA::ULong max);
    AlmInfoSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::AlmInfo *buffer,
                ::CORBA::Boolean release = false);
    AlmInfoSeq (const AlmInfoSeq &seq);
    AlmInfoSeq &operator= (const AlmInfoSeq &) = default;
    virtual ~AlmInfoSeq ();

    static void _tao_any_destructor (void *);
  };

  // A distinguished name with the alarm numbers asked for under it.
  struct FdnQry;
  typedef TAO_Var_Var_T<FdnQry> FdnQry_var;
  typedef TAO_Out_T<FdnQry> FdnQry_out;

  struct Tovufm_Export FdnQry
  {
    typedef FdnQry_var _var_type;
    typedef FdnQry_out _out_type;

    static void _tao_any_destructor (void *);

    ::TAO::String_Manager FDN;
    ::Tovufm::LGSeq AlmId;
  };
}

// Base of FdnQrySeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::FdnQry>;

namespace Tovufm
{
  // A list of name queries.
  class FdnQrySeq;
  typedef TAO_VarSeq_Var_T<FdnQrySeq> FdnQrySeq_var;
  typedef TAO_Seq_Out_T<FdnQrySeq> FdnQrySeq_out;

  class Tovufm_Export FdnQrySeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::FdnQry>
  {
  public:
    typedef FdnQrySeq_var _var_type;
    typedef FdnQrySeq_out _out_type;

    FdnQrySeq () {}
    FdnQrySeq (::CORBA::ULong max);
    FdnQrySeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FdnQry *buffer,
               ::CORBA::Boolean release = false);
    FdnQrySeq (const FdnQrySeq &seq);
    FdnQrySeq &operator= (const FdnQrySeq &) = default;
    virtual ~FdnQrySeq ();

    static void _tao_any_destructor (void *);
  };

  // The window of a paged result: how many entries, from where.
  struct BufferInfo;
  typedef TAO_Fixed_Var_T<BufferInfo> BufferInfo_var;
  typedef BufferInfo &BufferInfo_out;

  struct Tovufm_Export BufferInfo
  {
    typedef BufferInfo_var _var_type;
    typedef BufferInfo_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long MaxCount;
    ::CORBA::Long Start;
  };
}

Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBFMNameValue &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBFMNameValue &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBFMNameValueSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBFMNameValueSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NeInfo &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NeInfo &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NeInfoSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NeInfoSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::OpInfo &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::OpInfo &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlmInfo &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlmInfo &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlmInfoSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlmInfoSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FdnQry &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FdnQry &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FdnQrySeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FdnQrySeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::BufferInfo &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::BufferInfo &);

#endif /* TOVUFM_TYPES_IDENTITY_RECORDS_H */
