"""Names of the C++ mapping: scoped names, the `_cxx_` prefix of C++ keywords, the type
texts of members and arguments, and the fixed- or variable-size property of types."""

from omniidl import idlast, idltype

CXX_KEYWORDS = frozenset("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char16_t char32_t
class compl const const_cast constexpr continue decltype default delete do double dynamic_cast
else enum explicit export extern false float for friend goto if inline int long mutable
namespace new noexcept not not_eq nullptr operator or or_eq private protected public register
reinterpret_cast return short signed sizeof static static_assert static_cast struct switch
template this thread_local throw true try typedef typeid typename union unsigned using virtual
void volatile wchar_t while xor xor_eq
""".split())


def cxx_id(identifier):
    """The C++ identifier of an IDL identifier: C++ keywords get the mapping's prefix."""
    return "_cxx_" + identifier if identifier in CXX_KEYWORDS else identifier


def scope_of(decl):
    """The C++ namespaces (and classes) enclosing `decl`, outermost first."""
    return [cxx_id(part) for part in decl.scopedName()[:-1]]


def name_of(decl):
    return cxx_id(decl.identifier())


def qualified(decl):
    """The fully qualified C++ name of a declaration, as `::A::B::Name`."""
    return "::" + "::".join(cxx_id(part) for part in decl.scopedName())


def flat(decl):
    """A name unique in the file for helpers in anonymous namespaces: `A_B_Name`."""
    return "_".join(decl.scopedName())


BASIC = {
    idltype.tk_short: "::CORBA::Short",
    idltype.tk_long: "::CORBA::Long",
    idltype.tk_ushort: "::CORBA::UShort",
    idltype.tk_ulong: "::CORBA::ULong",
    idltype.tk_longlong: "::CORBA::LongLong",
    idltype.tk_ulonglong: "::CORBA::ULongLong",
    idltype.tk_float: "::CORBA::Float",
    idltype.tk_double: "::CORBA::Double",
    idltype.tk_longdouble: "::CORBA::LongDouble",
    idltype.tk_boolean: "::CORBA::Boolean",
    idltype.tk_char: "::CORBA::Char",
    idltype.tk_wchar: "::CORBA::WChar",
    idltype.tk_octet: "::CORBA::Octet",
    idltype.tk_any: "::CORBA::Any",
    idltype.tk_TypeCode: "::CORBA::TypeCode",
    idltype.tk_void: "void",
}

# The name of each basic type in TAO's type code constants (`CORBA::_tc_long`).
BASIC_TC = {
    idltype.tk_null: "null", idltype.tk_void: "void", idltype.tk_short: "short",
    idltype.tk_long: "long", idltype.tk_ushort: "ushort", idltype.tk_ulong: "ulong",
    idltype.tk_longlong: "longlong", idltype.tk_ulonglong: "ulonglong",
    idltype.tk_float: "float", idltype.tk_double: "double",
    idltype.tk_longdouble: "longdouble", idltype.tk_boolean: "boolean",
    idltype.tk_char: "char", idltype.tk_wchar: "wchar", idltype.tk_octet: "octet",
    idltype.tk_any: "any", idltype.tk_TypeCode: "TypeCode", idltype.tk_string: "string",
    idltype.tk_wstring: "wstring", idltype.tk_objref: "Object",
}


def unalias(t):
    """The type behind a typedef chain; an array typedef stays, as it is a type of its own."""
    while t.kind() == idltype.tk_alias and not t.decl().sizes():
        t = t.decl().alias().aliasType()
    return t


def member_array(declarator):
    """The C++ type of a member declared as an array, `_m` for member `m`, in its record."""
    return "_" + declarator.identifier()


def array_alias(t):
    """The array declarator behind a typedef chain of `t`, or None."""
    t = unalias(t)
    return t.decl() if t.kind() == idltype.tk_alias else None


def is_string(t):
    return unalias(t).kind() == idltype.tk_string


def is_wstring(t):
    return unalias(t).kind() == idltype.tk_wstring


def is_variable(t):
    """Variable-size by the mapping: holds a string, sequence, any, reference or such."""
    t = unalias(t)
    kind = t.kind()
    if kind in (idltype.tk_string, idltype.tk_wstring, idltype.tk_sequence, idltype.tk_any,
                idltype.tk_objref, idltype.tk_TypeCode, idltype.tk_value,
                idltype.tk_abstract_interface):
        return True
    if kind in (idltype.tk_struct, idltype.tk_except):
        return any(is_variable(m.memberType()) for m in t.decl().fullDecl().members())
    if kind == idltype.tk_union:
        return any(is_variable(c.caseType()) for c in t.decl().cases())
    if kind == idltype.tk_alias:
        return is_variable(t.decl().alias().aliasType())
    return False


def declared_name(t):
    """The C++ name of a declared type; aliases keep their own name."""
    decl = t.decl()
    return qualified(decl)


def member_type(t):
    """The C++ type of a struct member, exception member or sequence element."""
    kind = t.kind()
    if kind in BASIC:
        if kind == idltype.tk_TypeCode:
            return "::CORBA::TypeCode_var"
        return BASIC[kind]
    if kind == idltype.tk_string:
        return "::TAO::String_Manager"
    if kind == idltype.tk_wstring:
        return "::TAO::WString_Manager"
    if isinstance(t, idltype.Declared):
        plain = unalias(t).kind()
        if plain == idltype.tk_string:
            return "::TAO::String_Manager"
        if plain == idltype.tk_wstring:
            return "::TAO::WString_Manager"
        if plain == idltype.tk_objref:
            return objref_member(t)
        return declared_name(t)
    raise AssertionError("no member type for kind %d" % kind)


def objref_member(t):
    return objref_name(t) + "_var"


def value_type(t):
    """The C++ type of a plain value of `t` (constants, discriminators, enums)."""
    kind = t.kind()
    if kind in BASIC:
        return BASIC[kind]
    if kind == idltype.tk_string:
        return "char const *"
    if kind == idltype.tk_wstring:
        return "::CORBA::WChar const *"
    return declared_name(t)


def is_variable_decl(decl):
    """Variable-size struct, exception or union declaration."""
    if isinstance(decl, idlast.Union):
        return any(is_variable(c.caseType()) for c in decl.cases())
    return any(is_variable(m.memberType()) for m in decl.members())


def objref_name(t):
    """The C++ class of an interface type (CORBA::Object for `Object`)."""
    plain = unalias(t)
    if isinstance(plain, idltype.Declared) and plain.scopedName() != ["CORBA", "Object"]:
        return qualified(plain.decl())
    return "::CORBA::Object"


def in_arg(t):
    """The type of an `in` parameter by the mapping."""
    plain = unalias(t)
    kind = plain.kind()
    if kind == idltype.tk_string:
        return "const char *"
    if kind == idltype.tk_wstring:
        return "const ::CORBA::WChar *"
    if kind == idltype.tk_objref:
        return objref_name(t) + "_ptr"
    if kind == idltype.tk_TypeCode:
        return "::CORBA::TypeCode_ptr"
    if kind in BASIC and kind != idltype.tk_any:
        return BASIC[kind]
    if kind == idltype.tk_enum:
        return declared_name(t) if isinstance(t, idltype.Declared) else qualified(plain.decl())
    return "const %s &" % member_type(t)


in_member_arg = in_arg


def member_assign_from_in(t, arg):
    """The right-hand side that stores an `in` parameter into a member of type `t`."""
    kind = unalias(t).kind()
    if kind == idltype.tk_objref:
        return "%s::_duplicate (%s)" % (objref_name(t), arg)
    if kind == idltype.tk_TypeCode:
        return "::CORBA::TypeCode::_duplicate (%s)" % arg
    return arg
