// Every record and sequence type of the module and of its two sibling modules, for the
// targets that decode each of them: X (type) for each.
#ifndef TOVUFM_FUZZ_MODULE_TYPES_H
#define TOVUFM_FUZZ_MODULE_TYPES_H

#include "TovufmC.h"

// clang-format off
#define TOVUFM_FUZZ_MODULE_TYPES(X) \
  X (Tovufm::AlarmEvent) X (Tovufm::AlarmOperateErrInfo) X (Tovufm::AlmEfdCond) \
  X (Tovufm::AlmInfo) X (Tovufm::AlmRecord) X (Tovufm::BufferInfo) \
  X (Tovufm::ExternalAlarmRecord) X (Tovufm::FMIDMAPs) X (Tovufm::FailReason) \
  X (Tovufm::FdnQry) X (Tovufm::FieldIDValue) X (Tovufm::FilterCond) X (Tovufm::GroupReason) \
  X (Tovufm::GroupReasonExp) X (Tovufm::ITFieldSortItem) X (Tovufm::ItemResult) \
  X (Tovufm::MOInfo) X (Tovufm::NBAlmExp) X (Tovufm::NBAlmKnowlg) X (Tovufm::NBFMNameValue) \
  X (Tovufm::NBReason) X (Tovufm::NBStatFilter) X (Tovufm::NBStatResult) X (Tovufm::NeInfo) \
  X (Tovufm::OpInfo) X (Tovufm::Param) X (Tovufm::QueryCond) X (Tovufm::StatItem) \
  X (Tovufm::StatItemNode) X (Tovufm::stCommonFailInfo) \
  X (Tovufm::ASSeq) X (Tovufm::AlarmEventSeq) X (Tovufm::AlarmOperateErrInfoSeq) \
  X (Tovufm::AlmInfoSeq) X (Tovufm::AlmRecordSeq) X (Tovufm::CHSeq) X (Tovufm::CONDSeq) \
  X (Tovufm::ExternalAlarmRecordSeq) X (Tovufm::FMIDMapsSeq) X (Tovufm::FailReasonSeq) \
  X (Tovufm::FdnQrySeq) X (Tovufm::FieldIDValueSeq) X (Tovufm::FilterCondSeq) \
  X (Tovufm::GroupReasonExpSeq) X (Tovufm::GroupReasonSeq) X (Tovufm::ITFieldSortItemSeq) \
  X (Tovufm::IntSeq) X (Tovufm::IntSeqSeq) X (Tovufm::LGSeq) X (Tovufm::NBAlmExpSeq) \
  X (Tovufm::NBAlmKnowlgSeq) X (Tovufm::NBFMNameValueSeq) X (Tovufm::NBReasonSeq) \
  X (Tovufm::NeInfoSeq) X (Tovufm::SHSeq) X (Tovufm::SeqParamList) X (Tovufm::StrSeq) \
  X (Tovufm::StrSeqSeq) X (Tovufm::stCommonFailInfoSeq)
// clang-format on

/// The sibling modules' types, which have no Any operators.
#define TOVUFM_FUZZ_SIBLING_TYPES(X) X (Tovusm::SecurityToken) X (Tovucommon::StringSeq)

namespace tovufm_fuzz
{
#define TOVUFM_FUZZ_COUNT(T) +1
  constexpr unsigned module_type_count =
    0 TOVUFM_FUZZ_MODULE_TYPES (TOVUFM_FUZZ_COUNT) TOVUFM_FUZZ_SIBLING_TYPES (TOVUFM_FUZZ_COUNT);
#undef TOVUFM_FUZZ_COUNT
  /// The decoders of fuzz_cdr_types: the module's types, the siblings', three references,
  /// Any.
  constexpr unsigned any_selector = module_type_count + 3;
}

#endif /* TOVUFM_FUZZ_MODULE_TYPES_H */
