"""CDR operators at global scope: the declarations in the header, the definitions in XC.cpp.

Records are written and read member by member, stopping at the first failure; sequences go
whole through TAO's generic sequence marshalling (array calls for basic elements, the count
checked against the octets left before anything is allocated).

A failed record read leaves the members read before the failure in the target. The ORB
answers false with MARSHAL and drops the value, but for an inout argument, which the caller
keeps partly read. Sequences read into a temporary and unions their member; reading records
into one too would cost the module's decode half as much again (sequences copy where they
would move)."""

from omniidl import idltype

from tovu_cxx import names

ONE_OCTET = {
    idltype.tk_char: "char", idltype.tk_octet: "octet", idltype.tk_boolean: "boolean",
    idltype.tk_wchar: "wchar",
}


def declare(ctx, qualified, by_value=False):
    h = ctx.c_h
    h.enter([])
    h.blank()
    arg = qualified if by_value else "const %s &" % qualified
    h("%s::CORBA::Boolean operator<< (TAO_OutputCDR &, %s);" % (ctx.export, arg))
    h("%s::CORBA::Boolean operator>> (TAO_InputCDR &, %s &);" % (ctx.export, qualified))


def write_item(strm, expr, t):
    """The expression that writes `expr` of IDL type `t`; an expression ending in "()" is
    an accessor's result, a plain pointer for strings and references."""
    declarator = names.array_alias(t)
    if declarator is not None:
        return write_array(strm, expr, names.qualified(declarator))
    if t.kind() == idltype.tk_sequence:
        # An anonymous sequence member: TAO's template, without operators of its own.
        return "::TAO::marshal_%s (%s, %s)" % (sequence_call(t), strm, expr)
    kind = names.unalias(t).kind()
    if kind in ONE_OCTET:
        return "(%s << ::ACE_OutputCDR::from_%s (%s))" % (strm, ONE_OCTET[kind], expr)
    pointer = expr if expr.endswith("()") else expr + ".in ()"
    bound = string_bound(t)
    if bound:
        return "(ACE_OS::strlen (%s) <= %dU && (%s << %s))" % (pointer, bound, strm, pointer)
    if expr.endswith("()"):
        return "(%s << %s)" % (strm, expr)
    if kind in (idltype.tk_string, idltype.tk_wstring, idltype.tk_objref, idltype.tk_TypeCode):
        return "(%s << %s.in ())" % (strm, expr)
    return "(%s << %s)" % (strm, expr)


def sequence_call(t):
    """The name after marshal_ and demarshal_ of TAO's function for the sequence type `t`;
    a sequence of arrays names the array's forany, through which each element goes."""
    kind = "bounded_" if t.bound() else ""
    array = names.array_alias(t.seqType())
    if array is None:
        return kind + "sequence"
    return "%sarray_sequence< %s_forany>" % (kind, names.declared_name(t.seqType()))


def string_bound(t):
    """The bound of a bounded string or wide string type, else 0."""
    plain = names.unalias(t)
    if plain.kind() in (idltype.tk_string, idltype.tk_wstring):
        return plain.bound()
    return 0


def write_array(strm, expr, q):
    """Writes the array `expr` of C++ type `q` through its forany."""
    return "(%s << %s_forany (const_cast< %s_slice *> (%s)))" % (strm, q, q, expr)


def read_array(strm, expr, q):
    return "::TAO::demarshal_array< %s_forany> (%s, %s)" % (q, strm, expr)


def read_item(strm, expr, t):
    declarator = names.array_alias(t)
    if declarator is not None:
        return read_array(strm, expr, names.qualified(declarator))
    if t.kind() == idltype.tk_sequence:
        return "::TAO::demarshal_%s (%s, %s)" % (sequence_call(t), strm, expr)
    kind = names.unalias(t).kind()
    if kind in ONE_OCTET:
        return "(%s >> ::ACE_InputCDR::to_%s (%s))" % (strm, ONE_OCTET[kind], expr)
    bound = string_bound(t)
    if bound:
        # A string beyond its bound is read, then refused.
        return "((%s >> %s.out ()) && ACE_OS::strlen (%s.in ()) <= %dU)" % (strm, expr, expr,
                                                                           bound)
    if kind in (idltype.tk_string, idltype.tk_wstring, idltype.tk_objref, idltype.tk_TypeCode):
        return "(%s >> %s.out ())" % (strm, expr)
    return "(%s >> %s)" % (strm, expr)


def members_of(decl):
    """(name, type, C++ array type of an anonymous array member or None) of each member."""
    return [(names.name_of(d), m.memberType(),
             "%s::%s" % (names.qualified(decl), names.member_array(d)) if d.sizes() else None)
            for m in decl.members() for d in m.declarators()]


def chain(items):
    return " &&\n    ".join(items)


def member_writes(strm, value, decl):
    return chain(write_array(strm, "%s.%s" % (value, n), a) if a else
                 write_item(strm, "%s.%s" % (value, n), t) for n, t, a in members_of(decl))


def member_reads(strm, value, decl):
    return chain(read_array(strm, "%s.%s" % (value, n), a) if a else
                 read_item(strm, "%s.%s" % (value, n), t) for n, t, a in members_of(decl))


def define(ctx, signature, body):
    c = ctx.c_cpp
    c.blank()
    c("::CORBA::Boolean")
    c(signature)
    c("{")
    c("  " + body)
    c("}")


def emit_struct(ctx, decl):
    q = names.qualified(decl)
    declare(ctx, q)
    define(ctx, "operator<< (TAO_OutputCDR &strm, const %s &_tao_aggregate)" % q,
           "return\n    %s;" % member_writes("strm", "_tao_aggregate", decl))
    define(ctx, "operator>> (TAO_InputCDR &strm, %s &_tao_aggregate)" % q,
           "return\n    %s;" % member_reads("strm", "_tao_aggregate", decl))


def emit_sequence(ctx, declarator, seq_type):
    q = names.qualified(declarator)
    declare(ctx, q)
    call = sequence_call(seq_type)
    define(ctx, "operator<< (TAO_OutputCDR &strm, const %s &_tao_sequence)" % q,
           "return ::TAO::marshal_%s (strm, _tao_sequence);" % call)
    define(ctx, "operator>> (TAO_InputCDR &strm, %s &_tao_sequence)" % q,
           "return ::TAO::demarshal_%s (strm, _tao_sequence);" % call)


def emit_enum(ctx, decl):
    """An enum travels as an unsigned long; a value past the last enumerator is refused."""
    q = names.qualified(decl)
    declare(ctx, q, by_value=True)
    count = len(decl.enumerators())
    define(ctx, "operator<< (TAO_OutputCDR &strm, %s _tao_enumerator)" % q,
           "return strm << static_cast< ::CORBA::ULong> (_tao_enumerator);")
    c = ctx.c_cpp
    c.blank()
    c("::CORBA::Boolean")
    c("operator>> (TAO_InputCDR &strm, %s &_tao_enumerator)" % q)
    c("{")
    c("  ::CORBA::ULong _tao_temp = 0;")
    c("  if (!(strm >> _tao_temp) || _tao_temp >= %dU)" % count)
    c("    return false;")
    c("  _tao_enumerator = static_cast<%s> (_tao_temp);" % q)
    c("  return true;")
    c("}")


def emit_exception(ctx, decl):
    """An exception on a stream (in an Any) is its repository id followed by its members."""
    q = names.qualified(decl)
    declare(ctx, q)
    writes = ["(strm << _tao_aggregate._rep_id ())"]
    if decl.members():
        writes.append(member_writes("strm", "_tao_aggregate", decl))
    define(ctx, "operator<< (TAO_OutputCDR &strm, const %s &_tao_aggregate)" % q,
           "return\n    %s;" % chain(writes))
    c = ctx.c_cpp
    c.blank()
    c("::CORBA::Boolean")
    c("operator>> (TAO_InputCDR &strm, %s &_tao_aggregate)" % q)
    c("{")
    c("  ::CORBA::String_var _tao_id;")
    c("  if (!(strm >> _tao_id.out ()) || ACE_OS::strcmp (_tao_id.in (), \"%s\") != 0)"
      % decl.repoId())
    c("    return false;")
    if decl.members():
        c("  return\n    %s;" % member_reads("strm", "_tao_aggregate", decl))
    else:
        c("  (void) _tao_aggregate;")
        c("  return true;")
    c("}")
    ctx.need_c_cpp("ace/OS_NS_string.h")
