// Selection criteria a client hands to the fault manager: the condition of an alarm
// query and the alarm condition given at login.
#ifndef TOVUFM_TYPES_QUERY_CONDITIONS_H
#define TOVUFM_TYPES_QUERY_CONDITIONS_H

#include "Tovufm_export.h"
#include "types/IdentityRecords.h"
#include "tao/Basic_Types.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/String_Manager_T.h"
#include "tao/VarOut_T.h"

namespace Tovufm
{
  // The condition of an alarm query.
  struct QueryCond;
  // An owning pointer for a variable-size struct: a QueryCond returned from a call lives on the
  // heap and is deleted by its QueryCond_var. The forward declaration suffices here and is needed,
  // since the struct body refers back to both typedefs.
  typedef TAO_Var_Var_T<QueryCond> QueryCond_var;
  typedef TAO_Out_T<QueryCond> QueryCond_out;

  // Default initialization leaves the five Longs indeterminate, yet operator<< writes them all, so
  // set each one before sending.
  struct Tovufm_Export QueryCond
  {
    typedef QueryCond_var _var_type;
    typedef QueryCond_out _out_type;

    static void _tao_any_destructor (void *);

    ::Tovufm::CHSeq Category;
    ::CORBA::Long lTimeType;
    ::CORBA::Long StartDate;
    ::CORBA::Long StartTime;
    ::CORBA::Long EndDate;
    ::CORBA::Long EndTime;
    ::Tovufm::AlmInfoSeq Alms;
    ::Tovufm::FdnQrySeq FDNs;
    ::TAO::String_Manager Domain;
    ::Tovufm::CHSeq AlarmTypes;
    ::Tovufm::CHSeq AlarmLevels;
    ::Tovufm::CHSeq Status;
    ::Tovufm::NBFMNameValueSeq lsNameValue;
  };

  // The alarm condition given at login.
  struct AlmEfdCond;
  typedef TAO_Var_Var_T<AlmEfdCond> AlmEfdCond_var;
  typedef TAO_Out_T<AlmEfdCond> AlmEfdCond_out;

  // Both CDR operators follow the member order, so a new member has to be added to each of them at
  // the same place.
  struct Tovufm_Export AlmEfdCond
  {
    typedef AlmEfdCond_var _var_type;
    typedef AlmEfdCond_out _out_type;

    static void _tao_any_destructor (void *);

    ::Tovufm::CHSeq Category;
    ::Tovufm::SHSeq NEType;
    ::Tovufm::ASSeq FDNs;
    ::TAO::String_Manager domain;
    ::Tovufm::SHSeq AlarmIDs;
    ::Tovufm::CHSeq AlarmTypes;
    ::Tovufm::CHSeq AlarmLevels;
  };
}

// The result is a Boolean, not the stream, so calls cannot be chained as with iostreams; join them
// with && as the operators themselves do.
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::QueryCond &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::QueryCond &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlmEfdCond &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlmEfdCond &);

#endif /* TOVUFM_TYPES_QUERY_CONDITIONS_H */
