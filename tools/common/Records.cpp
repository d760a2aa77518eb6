/*
 * Converts the fault manager's structs into Value trees, one to_value overload per struct. Keys
 * repeat the member names exactly, including their upper or lower case, so readers of the output
 * depend on these strings. Coded members that have a table in Codes.cpp go through set_code, which
 * adds a second key with the name; plain members are set directly. Sequences become arrays through
 * numbers and strings, in their original order.
 */
#include "Records.h"

#include "Codes.h"

namespace client
{
  namespace
  {

    // Keeps a CORBA char as a character in the output, so '1' is not shown as the number 49.
    Value ch (CORBA::Char c)
    {
      return Value::character (static_cast<char> (c));
    }

    /// The char code under @a key and its name under @a key + "Name" ("" when unknown).
    void set_code (Value &v, const std::string &key, CORBA::Char c, const CodeTable &table)
    {
      // Level '1' gives Level with the character 1 and LevelName with "critical". The cast to
      // unsigned char matches the one in code_of, so both see a character above 127 as the same
      // positive code.
      v.set (key, ch (c));
      v.set (key + "Name", name_of (table, static_cast<unsigned char> (c)));
    }

    // The overload for numeric codes. The member's type selects it, so the table passed with it
    // must be one whose chars flag is false, or the lookup compares numbers with character values.
    void set_code (Value &v, const std::string &key, CORBA::Long code, const CodeTable &table)
    {
      v.set (key, code);
      v.set (key + "Name", name_of (table, code));
    }

    // A template because each IDL sequence is a C++ type of its own. Elements are widened to long,
    // and an empty sequence gives an empty array, so the key is still present.
    template <class Seq> Value numbers (const Seq &seq)
    {
      Value out = Value::array ();
      for (CORBA::ULong i = 0; i < seq.length (); ++i)
        out.push (static_cast<long> (seq[i]));
      return out;
    }

    template <class Seq> Value strings (const Seq &seq)
    {
      Value out = Value::array ();
      // An element of a CORBA string sequence is not always a plain pointer; the cast asks it for
      // its const char * before the push.
      for (CORBA::ULong i = 0; i < seq.length (); ++i)
        out.push (static_cast<const char *> (seq[i]));
      return out;
    }

  } // namespace

  const CodeTable *alarm_field_codes (const std::string &field)
  {
    // Holds functions rather than tables, so a table is built only when its field is asked for.
    // The match is exact: "Level" is found, while "level" and "LevelName" give a null pointer, as
    // does a field without codes. The names are those of AlmRecord, in step with the set_code
    // calls in its to_value below.
    static const std::pair<const char *, const CodeTable &(*)()> coded[] = {
      { "Category", category_codes },    { "Type", type_codes },
      { "Level", level_codes },          { "Restore", cleared_codes },
      { "Confirm", acknowledged_codes },
    };
    for (const auto &[name, table] : coded)
      if (field == name)
        return &table ();
    return nullptr;
  }

  Value to_value (const Tovufm::AlmRecord &r)
  {
    Value v = Value::object ();
    v.set ("Csn", r.Csn);
    set_code (v, "Category", r.Category, category_codes ());
    v.set ("FDN", r.FDN.in ());
    // set returns a reference to the new member, so filling ne fills NE inside v. It is finished
    // before v gets its next key.
    Value &ne = v.set ("NE", Value::object ());
    ne.set ("NEType", r.NE.NEType);
    ne.set ("NEFdn", r.NE.NEFdn.in ());
    v.set ("DevCsn", r.DevCsn);
    v.set ("Id", r.Id);
    set_code (v, "Type", r.Type, type_codes ());
    set_code (v, "Level", r.Level, level_codes ());
    set_code (v, "Restore", r.Restore, cleared_codes ());
    set_code (v, "Confirm", r.Confirm, acknowledged_codes ());
    v.set ("Operator", r.Operator.in ());
    v.set ("Paras", numbers (r.Paras));
    v.set ("ExtendInfo", r.ExtendInfo.in ());
    v.set ("LinkFDN", r.LinkFDN.in ());
    v.set ("LinkType", r.LinkType);
    v.set ("ReasonId", r.ReasonId);
    v.set ("ClearOperator", r.ClearOperator.in ());
    // A sequence of sequences keeps its nesting: (1, 2) followed by an empty one becomes [[1, 2],
    // []]. strExtParam below works the same way with strings.
    Value &ints = v.set ("intExtParam", Value::array ());
    for (CORBA::ULong i = 0; i < r.intExtParam.length (); ++i)
      ints.push (numbers (r.intExtParam[i]));
    Value &strs = v.set ("strExtParam", Value::array ());
    for (CORBA::ULong i = 0; i < r.strExtParam.length (); ++i)
      strs.push (strings (r.strExtParam[i]));
    return v;
  }

  Value to_value (const Tovufm::ExternalAlarmRecord &r)
  {
    // The codes use the same tables as AlmRecord, but the keys differ: Restore there is isCleared
    // here, and Confirm is isAcked. The network element's fields stand flat in the record instead
    // of under an NE object.
    Value v = Value::object ();
    v.set ("csn", r.csn);
    set_code (v, "category", r.category, category_codes ());
    v.set ("fdn", r.fdn.in ());
    v.set ("moName", r.moName.in ());
    v.set ("neType", r.neType);
    v.set ("neFdn", r.neFdn.in ());
    v.set ("neName", r.neName.in ());
    v.set ("devCsn", r.devCsn);
    v.set ("id", r.id);
    v.set ("alarmName", r.alarmName.in ());
    set_code (v, "type", r.type, type_codes ());
    set_code (v, "level", r.level, level_codes ());
    set_code (v, "isCleared", r.isCleared, cleared_codes ());
    set_code (v, "isAcked", r.isAcked, acknowledged_codes ());
    // The date, time, zone and offset members down to lSvrCtDSTOffset are copied as they come. No
    // local time or UTC is worked out here, so a reader has to combine them.
    v.set ("lNEOccurDate", r.lNEOccurDate);
    v.set ("lNEOccurTime", r.lNEOccurTime);
    v.set ("lNEOtTimeZone", r.lNEOtTimeZone);
    v.set ("lNEOtDSTOffset", r.lNEOtDSTOffset);
    v.set ("lSvrOccurDate", r.lSvrOccurDate);
    v.set ("lSvrOccurTime", r.lSvrOccurTime);
    v.set ("lSvrOtTimeZone", r.lSvrOtTimeZone);
    v.set ("lSvrOtDSTOffset", r.lSvrOtDSTOffset);
    v.set ("lNEAckDate", r.lNEAckDate);
    v.set ("lNEAckTime", r.lNEAckTime);
    v.set ("lNEAtTimeZone", r.lNEAtTimeZone);
    v.set ("lNEAtDSTOffset", r.lNEAtDSTOffset);
    v.set ("lSvrAckDate", r.lSvrAckDate);
    v.set ("lSvrAckTime", r.lSvrAckTime);
    v.set ("lSvrAtTimeZone", r.lSvrAtTimeZone);
    v.set ("lSvrAtDSTOffset", r.lSvrAtDSTOffset);
    v.set ("lNEClearDate", r.lNEClearDate);
    v.set ("lNEClearTime", r.lNEClearTime);
    v.set ("lNECtTimeZone", r.lNECtTimeZone);
    v.set ("lNECtDSTOffset", r.lNECtDSTOffset);
    v.set ("lSvrClearDate", r.lSvrClearDate);
    v.set ("lSvrClearTime", r.lSvrClearTime);
    v.set ("lSvrCtTimeZone", r.lSvrCtTimeZone);
    v.set ("lSvrCtDSTOffset", r.lSvrCtDSTOffset);
    v.set ("operatorName", r.operatorName.in ());
    v.set ("ClearOperatorName", r.ClearOperatorName.in ());
    v.set ("paras", numbers (r.paras));
    v.set ("extendInfo", r.extendInfo.in ());
    return v;
  }

  Value to_value (const Tovufm::BufferInfo &b)
  {
    // MaxCount and Start are the values that next_page in Paging.h takes as total and start.
    Value v = Value::object ();
    v.set ("MaxCount", b.MaxCount);
    v.set ("Start", b.Start);
    return v;
  }

  Value to_value (const Tovufm::NBReason &r)
  {
    Value v = Value::object ();
    v.set ("ExpTimeStamp", r.ExpTimeStamp);
    // Shown as the bare character, with no name beside it, since no table is applied to this
    // member.
    v.set ("OperationType", ch (r.OperationType));
    v.set ("ReasonId", r.ReasonId);
    v.set ("Exp", r.Exp.in ());
    v.set ("Advice", r.Advice.in ());
    v.set ("Format", r.Format.in ());
    v.set ("Meaning", r.Meaning.in ());
    return v;
  }

  Value to_value (const Tovufm::NBAlmExp &e)
  {
    Value v = Value::object ();
    // Alm stays a nested object as in the struct, and is filled through the returned reference
    // before v gets further keys.
    Value &alm = v.set ("Alm", Value::object ());
    alm.set ("NEType", e.Alm.NEType);
    alm.set ("AlmID", e.Alm.AlmID);
    set_code (v, "Category", e.Category, category_codes ());
    set_code (v, "Level", e.Level, level_codes ());
    set_code (v, "Type", e.Type, type_codes ());
    v.set ("AlmName", e.AlmName.in ());
    v.set ("LinkType", e.LinkType);
    v.set ("ReasonType", e.ReasonType);
    v.set ("Reasons", records (e.Reasons));
    return v;
  }

  Value to_value (const Tovufm::NBStatResult &r)
  {
    // The five lists stay separate, each with its own length and order. Nothing here pairs an item
    // with a number in Data or checks that the lengths agree.
    Value v = Value::object ();
    v.set ("Item1s", strings (r.Item1s));
    v.set ("Item2s", strings (r.Item2s));
    v.set ("Item3s", strings (r.Item3s));
    v.set ("Item4s", strings (r.Item4s));
    v.set ("Data", numbers (r.Data));
    return v;
  }

  Value to_value (const Tovufm::StatItem &i)
  {
    // Each member is passed on as a bare character. AlarmLevel, AlarmType, Category and Status get
    // no name either, although tables for such codes exist, so no "Name" keys appear here.
    Value v = Value::object ();
    v.set ("NEFDN", ch (i.NEFDN));
    v.set ("FDN", ch (i.FDN));
    v.set ("NEType", ch (i.NEType));
    v.set ("AlarmName", ch (i.AlarmName));
    v.set ("AlarmLevel", ch (i.AlarmLevel));
    v.set ("AlarmType", ch (i.AlarmType));
    v.set ("Category", ch (i.Category));
    v.set ("Status", ch (i.Status));
    v.set ("Day", ch (i.Day));
    v.set ("Hour", ch (i.Hour));
    v.set ("LinkFDN", ch (i.LinkFDN));
    v.set ("LinkType", ch (i.LinkType));
    return v;
  }

  Value to_value (const Tovufm::FilterCond &c)
  {
    Value v = Value::object ();
    v.set ("FilterID", c.FilterID);
    // The rules form an array rather than an object keyed by name, so their order is kept and two
    // rules with the same name both survive.
    Value &rules = v.set ("FilterRule", Value::array ());
    for (CORBA::ULong i = 0; i < c.FilterRule.length (); ++i)
      {
        Value &p = rules.push (Value::object ());
        p.set ("name", c.FilterRule[i].name.in ());
        p.set ("value", strings (c.FilterRule[i].value));
      }
    return v;
  }

  Value to_value (const Tovufm::AlarmOperateErrInfo &e)
  {
    Value v = Value::object ();
    // errCode 2 adds errCodeName "already in that state"; a code outside the table adds an empty
    // name. The code stands once for the whole list in csnSeq.
    set_code (v, "errCode", e.errCode, alarm_error_codes ());
    v.set ("csnSeq", numbers (e.csnSeq));
    return v;
  }

  Value to_value (const Tovufm::FailReason &f)
  {
    // Pairs one csn with one code, where AlarmOperateErrInfo has a list. The key is errorCode here
    // and errCode there, though the same table names both.
    Value v = Value::object ();
    v.set ("csn", f.csn);
    set_code (v, "errorCode", f.errorCode, alarm_error_codes ());
    return v;
  }

  Value to_value (const Tovufm::stCommonFailInfo &f)
  {
    Value v = Value::object ();
    // Passed on without a name, unlike errorCode above: the per-alarm table is not applied to this
    // member.
    v.set ("reason", f.reason);
    v.set ("strObject", f.strObject.in ());
    return v;
  }

} // namespace client
