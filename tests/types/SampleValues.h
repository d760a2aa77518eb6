// Values shared by the type tests. Every number and string is distinct within a value, so
// that a field written or read in the wrong place shows in the octets.
#ifndef TOVUFM_TESTS_TYPES_SAMPLE_VALUES_H
#define TOVUFM_TESTS_TYPES_SAMPLE_VALUES_H

#include "types/Types.h"

#include <initializer_list>

namespace types_test
{
  /// A sequence holding @a items in order (strings are duplicated into it).
  template <typename S, typename E> S seq (std::initializer_list<E> items)
  {
    S s;
    s.length (static_cast<CORBA::ULong> (items.size ()));
    CORBA::ULong i = 0;
    for (const E &e : items)
      s[i++] = e;
    return s;
  }

  /// 118 octets on the wire; see the AlmRecord literal in WireFormatTest.cpp.
  inline Tovufm::AlmRecord sample_alarm ()
  {
    Tovufm::AlmRecord r;
    r.Csn = 1;
    r.Category = 'A';
    r.FDN = "f";
    r.NE.NEType = 2;
    r.NE.NEFdn = "n";
    r.DevCsn = 3;
    r.Id = 4;
    r.Type = 'T';
    r.Level = 'L';
    r.Restore = 'R';
    r.Confirm = 'C';
    r.Operator = "o";
    r.Paras = seq<Tovufm::LGSeq, CORBA::Long> ({ 5 });
    r.LinkType = 6;
    r.ReasonId = 7;
    r.intExtParam.length (2);
    r.intExtParam[1] = seq<Tovufm::IntSeq, CORBA::Long> ({ 9 });
    r.strExtParam.length (1);
    r.strExtParam[0] = seq<Tovufm::StrSeq, const char *> ({ "s" });
    return r;
  }

  inline Tovufm::NBReason sample_reason (CORBA::Long id, const char *exp)
  {
    Tovufm::NBReason r;
    r.ExpTimeStamp = 100 + id;
    r.OperationType = 'o';
    r.ReasonId = id;
    r.Exp = exp;
    r.Advice = "advice";
    return r;
  }

  inline Tovufm::NBAlmExp sample_explanation (CORBA::Long alarm)
  {
    Tovufm::NBAlmExp e;
    e.Alm = Tovufm::AlmInfo{ 1, alarm };
    e.Category = 'c';
    e.Level = 'l';
    e.Type = 't';
    e.AlmName = "name";
    e.LinkType = 3;
    e.ReasonType = 4;
    e.Reasons.length (2);
    e.Reasons[0] = sample_reason (1, "first");
    e.Reasons[1] = sample_reason (2, "second");
    return e;
  }

  inline Tovufm::Param sample_param (const char *name)
  {
    Tovufm::Param p;
    p.name = name;
    p.value = seq<Tovucommon::StringSeq, const char *> ({ "x", "yz" });
    return p;
  }

  inline Tovufm::FilterCond sample_filter (CORBA::Long id)
  {
    Tovufm::FilterCond c;
    c.FilterID = id;
    c.FilterRule.length (2);
    c.FilterRule[0] = sample_param ("p");
    c.FilterRule[1] = sample_param ("q");
    return c;
  }

  inline Tovufm::FieldIDValue field_value (CORBA::Long id, const char *value)
  {
    Tovufm::FieldIDValue v;
    v.fieldID = id;
    v.fieldValue = value;
    return v;
  }

  inline Tovufm::FMIDMAPs sample_map (const char *name)
  {
    Tovufm::FMIDMAPs m;
    m.fieldName = name;
    m.idValueSeq.length (2);
    m.idValueSeq[0] = field_value (1, "a");
    m.idValueSeq[1] = field_value (2, "b");
    return m;
  }
}

#endif /* TOVUFM_TESTS_TYPES_SAMPLE_VALUES_H */
