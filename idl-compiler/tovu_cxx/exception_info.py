"""The `_info ()` of a user exception with members: the base's line ("user exception NAME
(ID)") followed by each member, so that a log line or a caller's message tells what the
server reported (which reason, which name was left over) and not only that it raised.

Values a line can show are shown (enumerators by name, numbers, strings in quotes); a
sequence shows its length, a reference whether it is nil, other members only that they
are there."""

from omniidl import idltype

from tovu_cxx import names

_NUMBERS = (idltype.tk_short, idltype.tk_long, idltype.tk_ushort, idltype.tk_ulong,
            idltype.tk_longlong, idltype.tk_ulonglong, idltype.tk_float, idltype.tk_double,
            idltype.tk_octet, idltype.tk_char, idltype.tk_wchar)


def declare(ctx, members):
    if members:
        ctx.c_h("ACE_CString _info () const override;")


def define(ctx, head, members):
    """`members` are (C++ type, C++ member name, (IDL type, declarator)) of the exception."""
    if not members:
        return
    ctx.need_c_cpp("<string>")
    c = ctx.c_cpp
    c.blank()
    c("ACE_CString")
    c("%s::_info () const" % head)
    c("{")
    c("  ACE_CString info = ::CORBA::UserException::_info ();")
    for i, (_, member, typed) in enumerate(members):
        t, declarator = typed
        c('  info += "%s%s = ";' % (": " if i == 0 else ", ", member))
        # An array member is shown as a value, as records are.
        lines = ['info += "(value)";'] if declarator is not None and declarator.sizes() \
            else _value_lines(member, t)
        for line in lines:
            c("  " + line)
    c("  return info;")
    c("}")


def _value_lines(member, t):
    plain = names.unalias(t)
    kind = plain.kind()
    value = "this->" + member
    if kind == idltype.tk_enum:
        items = [e.identifier() for e in plain.decl().enumerators()]
        table = ", ".join('"%s"' % item for item in items)
        return ["{",
                "  static const char *const enumerators[] = {%s};" % table,
                "  const ::CORBA::ULong v = static_cast< ::CORBA::ULong> (%s);" % value,
                "  info += v < %dU ? enumerators[v] : std::to_string (v).c_str ();" % len(items),
                "}"]
    if kind == idltype.tk_string:
        return ['info += "\\"";', "info += %s.in ();" % value, 'info += "\\"";']
    if kind == idltype.tk_boolean:
        return ['info += %s ? "true" : "false";' % value]
    if kind in _NUMBERS:
        cast = "static_cast<int> (%s)" % value if kind in (idltype.tk_octet, idltype.tk_char) \
            else value
        return ["info += std::to_string (%s).c_str ();" % cast]
    if kind == idltype.tk_sequence:
        return ["info += std::to_string (%s.length ()).c_str ();" % value,
                'info += %s.length () == 1 ? " element" : " elements";' % value]
    if kind == idltype.tk_objref:
        return ['info += ::CORBA::is_nil (%s.in ()) ? "nil" : "a reference";' % value]
    return ['info += "(%s)";' % ("wide string" if kind == idltype.tk_wstring else "value")]
