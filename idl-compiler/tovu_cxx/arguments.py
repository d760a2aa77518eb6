"""How a value of an IDL type is passed to an operation: the C++ texts of the mapping's
in, inout, out and result forms, the key of its TAO::Arg_Traits specialisation, and the
locals through which a skeleton's upcall reads, passes and writes it."""

from omniidl import idltype

from tovu_cxx import checks, names


# Basic types with a CDR operator of their own, and those that travel through ACE's
# to_/from_ wrappers (char, wchar, octet and boolean share C++ types with others).
_BASIC = {
    idltype.tk_short: "::CORBA::Short",
    idltype.tk_ushort: "::CORBA::UShort",
    idltype.tk_long: "::CORBA::Long",
    idltype.tk_ulong: "::CORBA::ULong",
    idltype.tk_longlong: "::CORBA::LongLong",
    idltype.tk_ulonglong: "::CORBA::ULongLong",
    idltype.tk_float: "::CORBA::Float",
    idltype.tk_double: "::CORBA::Double",
    idltype.tk_longdouble: "::CORBA::LongDouble",
}
_SPECIAL = {
    idltype.tk_char: ("::CORBA::Char", "char"),
    idltype.tk_wchar: ("::CORBA::WChar", "wchar"),
    idltype.tk_octet: ("::CORBA::Octet", "octet"),
    idltype.tk_boolean: ("::CORBA::Boolean", "boolean"),
}

def identifier(name):
    """The C++ spelling of an IDL identifier."""
    return names.cxx_id(name)


def scoped(names):
    """The fully qualified C++ name of an IDL scoped name."""
    return "::" + "::".join(identifier(n) for n in names)


def poa_scoped(names):
    """The skeleton class of an interface's scoped name: POA_<first module>::..."""
    return "::POA_" + "::".join(identifier(n) for n in names)


def is_object(decl):
    """CORBA::Object, as the front end declares it."""
    return decl.scopedName() == ["CORBA", "Object"]


def _strip_aliases(t):
    """@a t without the typedefs that only rename it; a typedef of an anonymous sequence
    or an array stays, because it names a class or an array of its own."""
    while t.kind() == idltype.tk_alias:
        declarator = t.decl()
        if declarator.sizes():
            return t
        target = declarator.alias().aliasType()
        if target.kind() == idltype.tk_sequence:
            return t
        t = target
    return t


is_variable = names.is_variable


class Passing:
    """The texts of one type in operations. Attributes:
      category  basic, special, string, objref, fixed, var, array
      key       the Arg_Traits<> argument
      name      the C++ type (for locals and class names)
      in_, inout, out, ret   the parameter and result types of the mapping
      wrapper   for special types, the suffix of ACE's to_/from_ wrappers"""

    def __init__(self, category, key, name, in_, inout, out, ret, wrapper=None):
        self.category = category
        self.key = key
        self.name = name
        self.in_ = in_
        self.inout = inout
        self.out = out
        self.ret = ret
        self.wrapper = wrapper


def passing(t, where, where_node):
    """The Passing of @a t; @a where names the parameter for an error, which @a where_node
    (the declaration) places."""
    t = _strip_aliases(t)
    kind = t.kind()
    if kind in _BASIC:
        n = _BASIC[kind]
        return Passing("basic", n, n, n, n + " &", n + "_out", n)
    if kind in _SPECIAL:
        n, wrapper = _SPECIAL[kind]
        return Passing("special", n, n, n, n + " &", n + "_out", n, wrapper=wrapper)
    if kind == idltype.tk_string:
        return Passing("string", "char *", "::CORBA::String_var", "const char *", "char *&",
                       "::CORBA::String_out", "char *")
    if kind == idltype.tk_wstring:
        return Passing("string", "::CORBA::WChar *", "::CORBA::WString_var",
                       "const ::CORBA::WChar *", "::CORBA::WChar *&", "::CORBA::WString_out",
                       "::CORBA::WChar *")
    if kind == idltype.tk_any:
        n = "::CORBA::Any"
        return Passing("var", n, n, "const %s &" % n, n + " &", n + "_out", n + " *")
    if kind == idltype.tk_objref:
        decl = t.decl()
        n = "::CORBA::Object" if is_object(decl) else scoped(decl.scopedName())
        return Passing("objref", n, n + "_var", n + "_ptr", n + "_ptr &", n + "_out",
                       n + "_ptr")
    if kind == idltype.tk_enum:
        n = scoped(t.decl().scopedName())
        return Passing("basic", n, n, n, n + " &", n + "_out", n)
    if kind == idltype.tk_alias and t.decl().sizes():
        n = scoped(t.decl().scopedName())
        out = n + "_out" if is_variable(t) else n
        return Passing("array", n + "_tag", n, "const " + n, n, out, n + "_slice *")
    if kind in (idltype.tk_struct, idltype.tk_union) or (
            kind == idltype.tk_alias and not t.decl().sizes()):
        n = scoped(t.decl().scopedName())
        if is_variable(t):
            return Passing("var", n, n, "const %s &" % n, n + " &", n + "_out", n + " *")
        return Passing("fixed", n, n, "const %s &" % n, n + " &", n + "_out", n)
    kinds = {idltype.tk_TypeCode: "TypeCode"}
    raise checks.Unsupported("%s of type %s" % (where, kinds.get(kind, idltype.kind_map.get(kind))),
                             where_node)
