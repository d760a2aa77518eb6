// The module's records as document values: one member per field, named as the field.
// Chars become one-character strings, lists arrays, nested records objects. A code with a
// table in Codes.h is followed by its name: "Level": "1", "LevelName": "critical" ("" for
// a code the table lacks).
#ifndef TOVUFM_CLIENT_RECORDS_H
#define TOVUFM_CLIENT_RECORDS_H

#include "Codes.h"
#include "TovufmC.h"
#include "Value.h"

namespace client
{

  Value to_value (const Tovufm::AlmRecord &r);
  Value to_value (const Tovufm::ExternalAlarmRecord &r);
  Value to_value (const Tovufm::BufferInfo &b);
  Value to_value (const Tovufm::NBAlmExp &e);
  Value to_value (const Tovufm::NBReason &r);
  Value to_value (const Tovufm::NBStatResult &r);
  Value to_value (const Tovufm::StatItem &i);
  Value to_value (const Tovufm::FilterCond &c);
  Value to_value (const Tovufm::AlarmOperateErrInfo &e);
  Value to_value (const Tovufm::FailReason &f);
  Value to_value (const Tovufm::stCommonFailInfo &f);

  /// The code table of a coded field of AlmRecord ("Level"); nullptr for any other field.
  const CodeTable *alarm_field_codes (const std::string &field);

  /// An array of to_value of every element of a sequence of records.
  template <class Seq> Value records (const Seq &seq)
  {
    Value out = Value::array ();
    for (CORBA::ULong i = 0; i < seq.length (); ++i)
      out.push (to_value (seq[i]));
    return out;
  }

} // namespace client

#endif
