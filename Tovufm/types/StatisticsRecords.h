// Inputs and outputs of alarm statistics: the filter, the item row of single
// characters and the result lists.
#ifndef TOVUFM_TYPES_STATISTICS_RECORDS_H
#define TOVUFM_TYPES_STATISTICS_RECORDS_H

#include "Tovufm_export.h"
#include "types/IdentityRecords.h"
#include "tao/Basic_Types.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/String_Manager_T.h"
#include "tao/VarOut_T.h"

namespace Tovufm
{
  // Selects the alarms that a statistic counts.
  struct NBStatFilter;
  // The sequences make this a variable-length type, so its _var owns a heap instance and deletes
  // it. The _out takes the _var's pointer by reference and clears what it held, leaving the callee
  // to allocate a new one.
  typedef TAO_Var_Var_T<NBStatFilter> NBStatFilter_var;
  typedef TAO_Out_T<NBStatFilter> NBStatFilter_out;

  struct Tovufm_Export NBStatFilter
  {
    // TAO's templates look these nested names up to get from the record type to its smart types,
    // so both must keep these exact spellings.
    typedef NBStatFilter_var _var_type;
    typedef NBStatFilter_out _out_type;

    // Handed to an Any that owns a heap instance. The Any holds the value untyped, hence the void
    // pointer.
    static void _tao_any_destructor (void *);

    ::CORBA::Long lTimeType;
    ::CORBA::Long StartDate;
    ::CORBA::Long StartTime;
    ::CORBA::Long EndDate;
    ::CORBA::Long EndTime;
    ::Tovufm::ASSeq NEFDNs;
    ::Tovufm::ASSeq FDNs;
    ::Tovufm::LGSeq NETypes;
    ::Tovufm::AlmInfoSeq AlarmIDs;
    ::Tovufm::CHSeq Categorys;
    ::Tovufm::CHSeq AlarmTypes;
    ::Tovufm::CHSeq AlarmLevels;
    ::Tovufm::CHSeq Status;
    ::Tovufm::ASSeq LinkFDNs;
    ::Tovufm::LGSeq LinkTypes;
  };

  // Plain aliases: the st names are the same types, so the stream operators below serve both
  // spellings and an overload for an alias would be a redefinition.
  typedef NBStatFilter stNBStatFilter;
  typedef NBStatFilter_var stNBStatFilter_var;
  typedef NBStatFilter_out stNBStatFilter_out;

  // The attributes a statistic groups by, one character each; twelve octets on the wire.
  struct StatItem;
  // Twelve characters and no pointers make this a fixed-length type, so the _out is a bare
  // reference: the callee fills the caller's own struct and nothing is allocated.
  typedef TAO_Fixed_Var_T<StatItem> StatItem_var;
  typedef StatItem &StatItem_out;

  struct Tovufm_Export StatItem
  {
    typedef StatItem_var _var_type;
    typedef StatItem_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Char NEFDN;
    ::CORBA::Char FDN;
    ::CORBA::Char NEType;
    ::CORBA::Char AlarmName;
    ::CORBA::Char AlarmLevel;
    ::CORBA::Char AlarmType;
    ::CORBA::Char Category;
    ::CORBA::Char Status;
    ::CORBA::Char Day;
    ::CORBA::Char Hour;
    ::CORBA::Char LinkFDN;
    ::CORBA::Char LinkType;
  };

  typedef StatItem stStatItem;
  typedef StatItem_var stStatItem_var;
  typedef StatItem_out stStatItem_out;

  // The result of a statistic: four lists of item names and the counts.
  struct NBStatResult;
  // Variable-length again because of the five sequences, so a result passed out is a heap instance
  // that the receiving _var frees.
  typedef TAO_Var_Var_T<NBStatResult> NBStatResult_var;
  typedef TAO_Out_T<NBStatResult> NBStatResult_out;

  struct Tovufm_Export NBStatResult
  {
    typedef NBStatResult_var _var_type;
    typedef NBStatResult_out _out_type;

    static void _tao_any_destructor (void *);

    ::Tovufm::ASSeq Item1s;
    ::Tovufm::ASSeq Item2s;
    ::Tovufm::ASSeq Item3s;
    ::Tovufm::ASSeq Item4s;
    ::Tovufm::LGSeq Data;
  };

  typedef NBStatResult stNBStatResult;
  typedef NBStatResult_var stNBStatResult_var;
  typedef NBStatResult_out stNBStatResult_out;
}

// CDR carries no member names or tags, so insertion and extraction have to visit the members in
// one agreed order. The operators sit in the global namespace beside the stream classes, where
// argument-dependent lookup finds them.
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBStatFilter &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBStatFilter &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::StatItem &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::StatItem &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBStatResult &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBStatResult &);

#endif /* TOVUFM_TYPES_STATISTICS_RECORDS_H */
