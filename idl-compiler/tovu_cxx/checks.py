"""Refuses the IDL constructs this compiler does not map, before anything is written."""

from omniidl import idlast, idltype


class Unsupported(Exception):
    def __init__(self, construct, decl):
        Exception.__init__(self, "%s:%d: Error: %s is not supported by tovu_idl"
                           % (decl.file(), decl.line(), construct))


VALUE_DECLS = (idlast.Value, idlast.ValueAbs, idlast.ValueBox, idlast.ValueForward)


def refuse_unsupported(tree):
    for decl in tree.declarations():
        if decl.mainFile():
            check_decl(decl)


def check_decl(decl):
    if isinstance(decl, VALUE_DECLS):
        raise Unsupported("valuetype '%s'" % decl.identifier(), decl)
    if isinstance(decl, idlast.Native):
        raise Unsupported("native type '%s'" % decl.identifier(), decl)
    if isinstance(decl, (idlast.Interface, idlast.Forward)):
        check_interface(decl)
    if isinstance(decl, idlast.Module):
        for inner in decl.definitions():
            check_decl(inner)
    elif isinstance(decl, idlast.Interface):
        for inner in decl.contents():
            check_decl(inner)
    elif isinstance(decl, idlast.Const):
        check_type(decl.constType(), decl)
    elif isinstance(decl, idlast.Typedef):
        check_type(decl.aliasType(), decl)
    elif isinstance(decl, (idlast.Struct, idlast.Exception)):
        for member in decl.members():
            check_type(member.memberType(), member)
    elif isinstance(decl, idlast.Union):
        check_type(decl.switchType(), decl)
        for case in decl.cases():
            check_type(case.caseType(), case)
    elif isinstance(decl, idlast.Attribute):
        check_type(decl.attrType(), decl)
    elif isinstance(decl, idlast.Operation):
        check_operation(decl)


def describe(decl):
    """`struct 'S'`, `exception 'E'` and the like, for messages."""
    kinds = {idlast.Struct: "struct", idlast.Union: "union", idlast.Enum: "enum",
             idlast.Exception: "exception", idlast.Const: "constant",
             idlast.StructForward: "struct", idlast.UnionForward: "union"}
    if isinstance(decl, idlast.Typedef):
        return "typedef '%s'" % decl.declarators()[0].identifier()
    return "%s '%s'" % (kinds.get(type(decl), "declaration"),
                        getattr(decl, "identifier", lambda: "?")())


def check_interface(decl):
    if decl.local():
        raise Unsupported("local interface '%s'" % decl.identifier(), decl)
    if decl.abstract():
        raise Unsupported("abstract interface '%s'" % decl.identifier(), decl)


def check_operation(op):
    if op.contexts():
        raise Unsupported("context clause of operation '%s'" % op.identifier(), op)
    check_type(op.returnType(), op)
    for param in op.parameters():
        check_type(param.paramType(), param)


def check_type(t, decl):
    """Refuses types that are not mapped, also when reached through a sequence or array."""
    kind = t.kind()
    if kind == idltype.tk_fixed:
        raise Unsupported("fixed-point type 'fixed'", decl)
    if kind in (idltype.tk_value, idltype.tk_value_box):
        raise Unsupported("valuetype '%s'" % "::".join(t.scopedName()), decl)
    if kind == idltype.tk_abstract_interface:
        raise Unsupported("abstract interface '%s'" % "::".join(t.scopedName()), decl)
    if kind == idltype.tk_local_interface:
        raise Unsupported("local interface '%s'" % "::".join(t.scopedName()), decl)
    if kind == idltype.tk_Principal:
        raise Unsupported("type 'Principal'", decl)
    if kind == idltype.tk_native:
        raise Unsupported("native type '%s'" % "::".join(t.scopedName()), decl)
    if kind == idltype.tk_sequence:
        check_type(t.seqType(), decl)
