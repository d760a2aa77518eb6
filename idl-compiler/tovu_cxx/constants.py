"""Constants: literals of every basic type, of strings and wide strings, and of enums."""

from omniidl import idltype

from tovu_cxx import names


def emit_const(ctx, decl):
    h = ctx.c_h
    h.enter(names.scope_of(decl))
    kind = decl.constKind()
    name = names.name_of(decl)
    if kind == idltype.tk_string:
        h("const char *const %s = %s;" % (name, c_string(decl.value())))
    elif kind == idltype.tk_wstring:
        h("const ::CORBA::WChar *const %s = %s;" % (name, wide_string(decl.value())))
    else:
        h("const %s %s = %s;" % (names.value_type(decl.constType()), name,
                                 value_literal(decl.value(), kind)))


def value_literal(value, kind):
    """The C++ literal of a value of the front end's form for its kind (also union labels)."""
    if kind == idltype.tk_enum:
        return names.qualified(value)
    if kind == idltype.tk_boolean:
        return "true" if value else "false"
    if kind == idltype.tk_char:
        return "'%s'" % escape(value, "'")
    if kind == idltype.tk_wchar:
        return "L'\\x%x'" % value
    if kind in (idltype.tk_float, idltype.tk_double, idltype.tk_longdouble):
        text = repr(float(value))
        suffix = {idltype.tk_float: "F", idltype.tk_longdouble: "L"}.get(kind, "")
        return text + suffix if ("." in text or "e" in text) else text + ".0" + suffix
    return integer(value, kind)


INTEGER_MINIMA = {idltype.tk_long: -2 ** 31, idltype.tk_longlong: -2 ** 63}


def integer(value, kind):
    """An integer literal of the constant's type; the minima are written as an expression,
    since `-2147483648` is the negation of a literal too large for `int`."""
    suffix = {idltype.tk_longlong: "LL", idltype.tk_ulonglong: "ULL",
              idltype.tk_ulong: "U"}.get(kind, "")
    if value == INTEGER_MINIMA.get(kind):
        return "(%d%s - 1)" % (value + 1, suffix)
    return "%d%s" % (value, suffix)


def escape(text, quote):
    out = []
    for char in text:
        code = ord(char)
        if char in ("\\", quote):
            out.append("\\" + char)
        elif 32 <= code < 127:
            out.append(char)
        else:
            out.append("\\%03o" % code)
    return "".join(out)


def c_string(text):
    return '"%s"' % escape(text, '"')


def wide_string(codes):
    if isinstance(codes, str):
        codes = [ord(c) for c in codes]
    return 'L"%s"' % "".join(chr(c) if 32 <= c < 127 and chr(c) not in '\\"' else "\\x%x\" L\"" % c
                             for c in codes)
