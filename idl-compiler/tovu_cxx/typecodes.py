"""Static type codes, written into XC.cpp in IDL order.

Each type code object lives in an anonymous namespace; the exported constant `_tc_<Name>`
holds its address. Type codes refer to each other through the address of the referred
type's constant, so the order of construction does not matter, a referred type code may
live in another library, and recursive types need nothing special. Under -St
(ctx.typecodes false) the entry points write nothing."""

from omniidl import idltype

from tovu_cxx import checks, names

POLICY = "::TAO::Null_RefCount_Policy"
STRUCT_FIELD = "::TAO::TypeCode::Struct_Field<char const *, ::CORBA::TypeCode_ptr const *>"


def constant_name(decl):
    """The qualified constant of a declaration: `::M::_tc_Name`."""
    scope = names.scope_of(decl)
    return "::" + "::".join(scope + ["_tc_" + decl.identifier()])


def constant(decl):
    return constant_name(decl)


def declare(ctx, decl):
    """The extern declaration of the constant, in the declaration's namespace."""
    if not ctx.typecodes:
        return
    h = ctx.c_h
    h.enter(names.scope_of(decl))
    h.blank()
    h("extern %s::CORBA::TypeCode_ptr const _tc_%s;" % (ctx.export, decl.identifier()))


def need(ctx, *headers):
    for header in headers:
        ctx.need_c_cpp("tao/AnyTypeCode/" + header)
    ctx.need_c_cpp("tao/AnyTypeCode/Null_RefCount_Policy.h")


def reference(ctx, t):
    """The address expression of the type code of `t` (the constant of a declared type)."""
    kind = t.kind()
    if isinstance(t, idltype.Declared):
        if t.scopedName() == ["CORBA", "Object"]:
            need(ctx, "TypeCode_Constants.h")
            return "&::CORBA::_tc_Object"
        return "&" + constant_name(t.decl())
    if kind in (idltype.tk_string, idltype.tk_wstring) and t.bound():
        return "&" + anonymous_string(ctx, t)
    if kind in names.BASIC_TC:
        need(ctx, "TypeCode_Constants.h")
        return "&::CORBA::_tc_" + names.BASIC_TC[kind]
    if kind == idltype.tk_sequence:
        return "&" + anonymous_sequence(ctx, t)
    raise checks.Unsupported("type code of kind %d" % kind, ctx.current_decl)


def member_reference(ctx, t, declarator):
    """The type code of a member, an anonymous array for a declarator with sizes."""
    if declarator.sizes():
        return "&" + anonymous_array(ctx, declarator.sizes(), t)
    return reference(ctx, t)


def anonymous_sequence(ctx, t):
    """A sequence type code without a name, and the constant pointer through which others
    refer to it; returns the pointer's name."""
    need(ctx, "Sequence_TypeCode_Static.h")
    element = reference(ctx, t.seqType())
    return anonymous(ctx, "sequence", "::TAO::TypeCode::Sequence< ::CORBA::TypeCode_ptr const *, %s>"
                     % POLICY, "::CORBA::tk_sequence, %s, %dU" % (element, t.bound()))


def anonymous_array(ctx, sizes, element):
    """Nested tk_array type codes, the outermost dimension first; returns the pointer's name
    of the outermost."""
    need(ctx, "Sequence_TypeCode_Static.h")
    content = reference(ctx, element)
    cls = "::TAO::TypeCode::Sequence< ::CORBA::TypeCode_ptr const *, %s>" % POLICY
    for size in reversed(sizes):
        content = "&" + anonymous(ctx, "array", cls, "::CORBA::tk_array, %s, %dU"
                                  % (content, size))
    return content[1:]


def emit_array_alias(ctx, declarator, element):
    if not ctx.typecodes:
        return
    ctx.current_decl = declarator
    need(ctx, "Alias_TypeCode_Static.h")
    content = anonymous_array(ctx, declarator.sizes(), element)
    alias(ctx, declarator, "&" + content)


def anonymous_string(ctx, t):
    """A bounded string's type code and the constant pointer that refers to it."""
    need(ctx, "String_TypeCode_Static.h")
    kind = "wstring" if t.kind() == idltype.tk_wstring else "string"
    return anonymous(ctx, "string", "::TAO::TypeCode::String<%s>" % POLICY,
                     "::CORBA::tk_%s, %dU" % (kind, t.bound()))


def anonymous(ctx, what, cls, args):
    ctx.anonymous_count += 1
    name = "tc_anonymous_%d" % ctx.anonymous_count
    c = ctx.c_cpp
    c.enter([])
    c.blank()
    c("static %s" % cls)
    c("  %s_%s (%s);" % (name, what, args))
    c("static ::CORBA::TypeCode_ptr const %s = &%s_%s;" % (name, name, what))
    return name


def define_constant(ctx, decl, obj):
    c = ctx.c_cpp
    c("::CORBA::TypeCode_ptr const %s = &%s;" % (constant_name(decl)[2:], obj))


def object_name(decl):
    return "tc_" + names.flat(decl)


def emit_struct(ctx, decl):
    """A struct, or with tk_except an exception."""
    if not ctx.typecodes:
        return
    need(ctx, "Struct_TypeCode_Static.h", "TypeCode_Struct_Field.h")
    ctx.current_decl = decl
    fields = [(d.identifier(), member_reference(ctx, m.memberType(), d))
              for m in decl.members() for d in m.declarators()]
    obj = object_name(decl)
    c = ctx.c_cpp
    c.enter([])
    c.blank()
    table = "0"
    if fields:
        table = "fields_" + names.flat(decl)
        c("static %s const %s[] = {" % (STRUCT_FIELD, table))
        for i, (name, ref) in enumerate(fields):
            c('  {"%s", %s}%s' % (name, ref, "," if i + 1 < len(fields) else ""))
        c("};")
    c("static ::TAO::TypeCode::Struct<char const *, ::CORBA::TypeCode_ptr const *,")
    c("                              %s const *, %s>" % (STRUCT_FIELD, POLICY))
    kind = "::CORBA::tk_except" if hasattr(decl, "_tovu_is_exception") or \
        type(decl).__name__ == "Exception" else "::CORBA::tk_struct"
    c('  %s (%s, "%s", "%s", %s, %dU);' % (obj, kind, decl.repoId(), decl.identifier(),
                                          table if fields else "nullptr", len(fields)))
    define_constant(ctx, decl, obj)


def emit_sequence_alias(ctx, declarator, seq_type):
    if not ctx.typecodes:
        return
    ctx.current_decl = declarator
    need(ctx, "Alias_TypeCode_Static.h")
    content = anonymous_sequence(ctx, seq_type)
    alias(ctx, declarator, "&" + content)


def emit_alias(ctx, declarator, t):
    if not ctx.typecodes:
        return
    ctx.current_decl = declarator
    need(ctx, "Alias_TypeCode_Static.h")
    alias(ctx, declarator, reference(ctx, t))


def alias(ctx, declarator, content):
    obj = object_name(declarator)
    c = ctx.c_cpp
    c.enter([])
    c.blank()
    c("static ::TAO::TypeCode::Alias<char const *, ::CORBA::TypeCode_ptr const *, %s>" % POLICY)
    c('  %s (::CORBA::tk_alias, "%s", "%s", %s);' % (obj, declarator.repoId(),
                                                     declarator.identifier(), content))
    define_constant(ctx, declarator, obj)


def emit_enum(ctx, decl):
    if not ctx.typecodes:
        return
    need(ctx, "Enum_TypeCode_Static.h")
    obj = object_name(decl)
    table = "enumerators_" + names.flat(decl)
    items = [e.identifier() for e in decl.enumerators()]
    c = ctx.c_cpp
    c.enter([])
    c.blank()
    c("static char const *const %s[] = {%s};" % (table, ", ".join('"%s"' % i for i in items)))
    c("static ::TAO::TypeCode::Enum<char const *, char const *const *, %s>" % POLICY)
    c('  %s ("%s", "%s", %s, %dU);' % (obj, decl.repoId(), decl.identifier(), table,
                                      len(items)))
    define_constant(ctx, decl, obj)
