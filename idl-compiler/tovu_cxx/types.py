"""Data declarations in the header and their out-of-line members: constants, enums, structs,
typedefs, sequences, exceptions. CDR operators, type codes and Any operators of each are
written by cdr.py, typecodes.py and anys.py, called from here in IDL order."""

from omniidl import idlast, idltype

from tovu_cxx import anys, arrays, cdr, checks, constants, exception_info, names, typecodes, unions


def emit(ctx, decl):
    if isinstance(decl, idlast.Const):
        constants.emit_const(ctx, decl)
    elif isinstance(decl, idlast.Enum):
        emit_enum(ctx, decl)
    elif isinstance(decl, idlast.Struct):
        emit_struct(ctx, decl)
    elif isinstance(decl, idlast.StructForward):
        emit_struct_forward(ctx, decl)
    elif isinstance(decl, idlast.Typedef):
        emit_typedef(ctx, decl)
    elif isinstance(decl, idlast.Exception):
        emit_exception(ctx, decl)
    elif isinstance(decl, idlast.Union):
        unions.emit_union(ctx, decl)
    elif isinstance(decl, idlast.UnionForward):
        emit_union_forward(ctx, decl)
    else:
        raise checks.Unsupported(construct_name(decl), decl)


def construct_name(decl):
    kind = {idlast.Union: "union", idlast.UnionForward: "union"}.get(type(decl), "declaration")
    return "%s '%s'" % (kind, decl.identifier()) if hasattr(decl, "identifier") else kind


def declare_companions(h, name, fixed, sequence=False):
    """The forward declaration and the _var and _out types of a struct or sequence."""
    h("%s %s;" % ("class" if sequence else "struct", name))
    if sequence:
        h("typedef TAO_%sSeq_Var_T<%s> %s_var;" % ("Fixed" if fixed else "Var", name, name))
        h("typedef TAO_Seq_Out_T<%s> %s_out;" % (name, name))
    elif fixed:
        h("typedef TAO_Fixed_Var_T<%s> %s_var;" % (name, name))
        h("typedef %s &%s_out;" % (name, name))
    else:
        h("typedef TAO_Var_Var_T<%s> %s_var;" % (name, name))
        h("typedef TAO_Out_T<%s> %s_out;" % (name, name))


def any_destructor_definition(ctx, qualified_name, cls):
    c = ctx.c_cpp
    c.blank()
    c("void")
    c("%s::_tao_any_destructor (void *_tao_void_pointer)" % qualified_name[2:])
    c("{")
    c("  delete static_cast<%s *> (_tao_void_pointer);" % cls)
    c("}")


# ---- enums

def emit_enum(ctx, decl):
    h = ctx.c_h
    h.enter(names.scope_of(decl))
    name = names.name_of(decl)
    h.blank()
    h("enum %s" % name)
    h("{")
    items = [names.name_of(e) for e in decl.enumerators()]
    for i, item in enumerate(items):
        h("  %s%s" % (item, "," if i + 1 < len(items) else ""))
    h("};")
    h("typedef %s &%s_out;" % (name, name))
    typecodes.declare(ctx, decl)
    cdr.emit_enum(ctx, decl)
    typecodes.emit_enum(ctx, decl)
    anys.emit_enum(ctx, decl)


# ---- structs and forward-declared unions

def emit_union_forward(ctx, decl):
    h = ctx.c_h
    h.enter(names.scope_of(decl))
    h.blank()
    h("class %s;" % names.name_of(decl))

def emit_struct_forward(ctx, decl):
    h = ctx.c_h
    h.enter(names.scope_of(decl))
    h.blank()
    full = decl.fullDecl()
    full._tovu_forward_seen = True
    declare_companions(h, names.name_of(decl), not names.is_variable_decl(full))


def emit_struct(ctx, decl):
    h = ctx.c_h
    emit_member_sequences(ctx, decl)
    h.enter(names.scope_of(decl))
    name = names.name_of(decl)
    fixed = not names.is_variable_decl(decl)
    h.blank()
    if not forward_declared(decl):
        declare_companions(h, name, fixed)
        h.blank()
    h("struct %s%s" % (ctx.export, name))
    h("{")
    h.indent()
    h("typedef %s_var _var_type;" % name)
    h("typedef %s_out _out_type;" % name)
    h.blank()
    h("static void _tao_any_destructor (void *);")
    h.blank()
    declare_member_sequences(ctx, decl)
    member_arrays = declare_member_arrays(ctx, decl)
    for member in decl.members():
        for d in member.declarators():
            h("%s %s;" % (member_type(ctx, member, d), names.name_of(d)))
    h.dedent()
    h("};")
    typecodes.declare(ctx, decl)
    any_destructor_definition(ctx, names.qualified(decl), names.qualified(decl))
    for array in member_arrays:
        arrays.emit_cdr(ctx, array)
    cdr.emit_struct(ctx, decl)
    typecodes.emit_struct(ctx, decl)
    anys.emit_dual(ctx, decl)


def forward_declared(decl):
    """True when a forward declaration of the struct came earlier in this file."""
    return getattr(decl, "_tovu_forward_seen", False)


def declare_member_arrays(ctx, decl):
    """The forms of each member declared as an array, in the struct or exception's class:
    member `m` has type `_m`."""
    found = []
    for member in decl.members():
        for d in member.declarators():
            if d.sizes():
                t = member.memberType()
                note_needs(ctx, t)
                found.append(arrays.of_member(decl, d, t))
                if t.kind() == idltype.tk_sequence:
                    # `sequence<E> m[N];`: elements of type `_m_seq`, as a sequence member's.
                    base, _ = sequence_base(ctx, t)
                    found[-1].element_cxx = anonymous_sequence_name(member, d)
                    declare_anonymous_sequence(ctx.c_h, base, found[-1].element_cxx,
                                               t.seqType())
                arrays.declare_forms(ctx, ctx.c_h, found[-1])
                ctx.c_h.blank()
    return found


def member_type(ctx, member, declarator):
    t = member.memberType()
    if declarator.sizes():
        return names.member_array(declarator)
    if t.kind() == idltype.tk_sequence:
        return anonymous_sequence_name(member, declarator)
    note_needs(ctx, t)
    return names.member_type(t)


def note_needs(ctx, t):
    kind = names.unalias(t).kind()
    if kind == idltype.tk_any:
        ctx.need_c_h("tao/AnyTypeCode/Any.h")
    elif kind == idltype.tk_TypeCode:
        ctx.need_c_h("tao/AnyTypeCode/TypeCode.h")


# ---- sequences

def anonymous_sequence_name(member, declarator):
    return "_%s_seq" % names.cxx_id(declarator.identifier())


def emit_member_sequences(ctx, decl):
    """Checks the members declared as anonymous sequences before anything is written; their
    types are declared in the record's class (declare_member_sequences)."""
    ctx.current_decl = decl
    for member in decl.members():
        if member.memberType().kind() == idltype.tk_sequence:
            sequence_base(ctx, member.memberType())


def declare_member_sequences(ctx, decl):
    """A member declared as an anonymous sequence, `sequence<E> m;`, has the type `_m_seq`
    of the record's class, TAO's sequence template itself; this is also how a struct holds
    a sequence of itself."""
    ctx.current_decl = decl
    for member in decl.members():
        t = member.memberType()
        if t.kind() != idltype.tk_sequence:
            continue
        base, _ = sequence_base(ctx, t)
        for d in member.declarators():
            if not d.sizes():
                declare_anonymous_sequence(ctx.c_h, base, anonymous_sequence_name(member, d),
                                           t.seqType())
                ctx.c_h.blank()


def declare_anonymous_sequence(h, base, name, element):
    """The type of an anonymous sequence and its _var and _out. It has no type code constant
    and is the template shared by every anonymous sequence of its element, so it has no Any
    operators of its own."""
    h("typedef %s %s;" % (base, name))
    h("typedef TAO_%sSeq_Var_T<%s> %s_var;" % ("Var" if names.is_variable(element) else "Fixed",
                                               name, name))
    h("typedef TAO_Seq_Out_T<%s> %s_out;" % (name, name))


def sequence_base(ctx, seq_type):
    """The TAO sequence template a sequence class derives from."""
    base, element = unbounded_sequence_base(ctx, seq_type)
    if not seq_type.bound():
        return base, element
    ctx.need_c_h("tao/Bounded_Sequence_T.h")
    base = base.replace("::TAO::unbounded_", "::TAO::bounded_")
    return "%s, %dU>" % (base[:-1].rstrip(), seq_type.bound()), element


def unbounded_sequence_base(ctx, seq_type):
    element = seq_type.seqType()
    plain = names.unalias(element)
    kind = plain.kind()
    if kind == idltype.tk_string:
        if plain.bound():
            raise checks.Unsupported("sequence of bounded strings", ctx.current_decl)
        return "::TAO::unbounded_basic_string_sequence<char>", "char *"
    if kind == idltype.tk_wstring:
        if plain.bound():
            raise checks.Unsupported("sequence of bounded wide strings", ctx.current_decl)
        return "::TAO::unbounded_basic_string_sequence< ::CORBA::WChar>", "::CORBA::WChar *"
    if kind == idltype.tk_objref:
        ctx.need_c_h("tao/Unbounded_Object_Reference_Sequence_T.h")
        target = names.objref_name(element)
        return ("::TAO::unbounded_object_reference_sequence< %s, %s_var>" % (target, target),
                target + "_ptr")
    if kind == idltype.tk_TypeCode:
        # Reached as CORBA::TypeCode: omniidl knows that name without orb.idl.
        ctx.need_c_h("tao/Unbounded_Object_Reference_Sequence_T.h")
        ctx.need_c_h("tao/AnyTypeCode/TypeCode_Objref_Traits.h")
        return ("::TAO::unbounded_object_reference_sequence< ::CORBA::TypeCode, "
                "::CORBA::TypeCode_var>", "::CORBA::TypeCode_ptr")
    if kind == idltype.tk_alias and plain.decl().sizes():
        ctx.need_c_h("tao/Array_Sequence_T.h")
        array = names.declared_name(element)
        return ("::TAO::unbounded_array_sequence< %s, %s_slice, %s_tag>" % (array, array, array),
                array)
    note_needs(ctx, element)
    cxx = element_type(element)
    return "::TAO::unbounded_value_sequence< %s>" % cxx, cxx


def element_type(t):
    """The C++ element type: a record alias names the record itself, so that every sequence
    of one record shares one instantiation."""
    plain = names.unalias(t)
    if plain.kind() in (idltype.tk_struct, idltype.tk_union, idltype.tk_enum, idltype.tk_except):
        return names.qualified(plain.decl())
    if plain.kind() == idltype.tk_sequence:
        return names.member_type(last_declared(t))
    return names.member_type(plain)


def last_declared(t):
    """The alias whose declarator is the sequence class that `t` resolves to."""
    while True:
        inner = t.decl().alias().aliasType()
        if inner.kind() == idltype.tk_sequence:
            return t
        t = inner


def needs_instantiation(base):
    """TAO instantiates the unbounded sequences of basic types and strings itself; bounded
    ones are instantiated where they are used."""
    return base.startswith("::TAO::unbounded_value_sequence") and "::CORBA::" not in base


def emit_sequence_class(ctx, decl, declarator, seq_type):
    h = ctx.c_h
    ctx.current_decl = decl
    base, element = sequence_base(ctx, seq_type)
    name = names.name_of(declarator)
    qualified = names.qualified(declarator)
    if needs_instantiation(base) and base not in ctx.instantiated:
        ctx.instantiated.append(base)
        h.enter([])
        h.blank()
        h("extern template class %s%s;" % (ctx.export, base))
        c = ctx.c_cpp
        c.blank()
        c("template class %s;" % base)
    h.enter(names.scope_of(declarator))
    h.blank()
    declare_companions(h, name, not names.is_variable(seq_type.seqType()), sequence=True)
    h.blank()
    h("class %s%s : public %s" % (ctx.export, name, base))
    h("{")
    h("public:")
    h.indent()
    h("typedef %s_var _var_type;" % name)
    h("typedef %s_out _out_type;" % name)
    h.blank()
    h("%s () {}" % name)
    if seq_type.bound():
        h("%s (::CORBA::ULong length, %s, ::CORBA::Boolean release = false);"
          % (name, pointer_to(element, "buffer")))
    else:
        h("%s (::CORBA::ULong max);" % name)
        h("%s (::CORBA::ULong max, ::CORBA::ULong length, %s, ::CORBA::Boolean release = false);"
          % (name, pointer_to(element, "buffer")))
    h("%s (const %s &seq);" % (name, name))
    h("%s &operator= (const %s &) = default;" % (name, name))
    h("virtual ~%s ();" % name)
    h.blank()
    h("static void _tao_any_destructor (void *);")
    h.dedent()
    h("};")
    typecodes.declare(ctx, declarator)
    emit_sequence_members(ctx, qualified, name, base, element, seq_type.bound())
    cdr.emit_sequence(ctx, declarator, seq_type)
    typecodes.emit_sequence_alias(ctx, declarator, seq_type)
    anys.emit_dual(ctx, declarator)


def pointer_to(element, variable):
    """`E *variable`, written `char **variable` for an element that is a pointer itself."""
    return element + ("*" if element.endswith("*") else " *") + variable


def emit_sequence_members(ctx, qualified, name, base, element, bound):
    c = ctx.c_cpp
    head = qualified[2:]
    if bound:
        c.blank()
        c("%s::%s (::CORBA::ULong length, %s, ::CORBA::Boolean release)"
          % (head, name, pointer_to(element, "buffer")))
        c("  : %s (length, buffer, release)" % base)
        c("{")
        c("}")
    else:
        c.blank()
        c("%s::%s (::CORBA::ULong max)" % (head, name))
        c("  : %s (max)" % base)
        c("{")
        c("}")
        c.blank()
        c("%s::%s (::CORBA::ULong max, ::CORBA::ULong length, %s, ::CORBA::Boolean release)"
          % (head, name, pointer_to(element, "buffer")))
        c("  : %s (max, length, buffer, release)" % base)
        c("{")
        c("}")
    c.blank()
    c("%s::%s (const %s &seq)" % (head, name, name))
    c("  : %s (seq)" % base)
    c("{")
    c("}")
    c.blank()
    c("%s::~%s () {}" % (head, name))
    any_destructor_definition(ctx, qualified, qualified)


# ---- typedefs

def emit_typedef(ctx, decl):
    t = decl.aliasType()
    if decl.constrType():
        # typedef struct S {...} T; and the like: the constructed type first.
        emit(ctx, t.decl())
    for d in decl.declarators():
        if d.sizes():
            note_needs(ctx, t)
            arrays.emit_typedef(ctx, d, t)
        elif t.kind() == idltype.tk_sequence:
            emit_sequence_class(ctx, decl, d, t)
        else:
            emit_alias(ctx, d, t)


def emit_alias(ctx, declarator, t):
    h = ctx.c_h
    h.enter(names.scope_of(declarator))
    name = names.name_of(declarator)
    plain = names.unalias(t)
    kind = plain.kind()
    h.blank()
    if kind in (idltype.tk_string, idltype.tk_wstring):
        wide = kind == idltype.tk_wstring
        h("typedef %s *%s;" % ("::CORBA::WChar" if wide else "char", name))
        h("typedef ::CORBA::%sString_var %s_var;" % ("W" if wide else "", name))
        h("typedef ::CORBA::%sString_out %s_out;" % ("W" if wide else "", name))
    elif kind in names.BASIC and kind not in (idltype.tk_any, idltype.tk_TypeCode):
        h("typedef %s %s;" % (names.BASIC[kind], name))
        h("typedef %s_out %s_out;" % (names.BASIC[kind], name))
    elif names.array_alias(t) is not None:
        target = names.declared_name(t)
        h("typedef %s %s;" % (target, name))
        for suffix in ("_slice", "_tag", "_var", "_out", "_forany"):
            h("typedef %s%s %s%s;" % (target, suffix, name, suffix))
        arrays.alias_functions(h, name, target)
    elif kind == idltype.tk_objref:
        target = names.objref_name(t)
        h("typedef %s %s;" % (target, name))
        for suffix in ("_ptr", "_var", "_out"):
            h("typedef %s%s %s%s;" % (target, suffix, name, suffix))
    else:
        note_needs(ctx, t)
        target = names.declared_name(t) if isinstance(t, idltype.Declared) else \
            names.BASIC[kind]
        h("typedef %s %s;" % (target, name))
        if kind != idltype.tk_enum:
            h("typedef %s_var %s_var;" % (target, name))
        h("typedef %s_out %s_out;" % (target, name))
    typecodes.declare(ctx, declarator)
    typecodes.emit_alias(ctx, declarator, t)


# ---- exceptions

def emit_exception(ctx, decl):
    h = ctx.c_h
    ctx.need_c_h("tao/UserException.h")
    h.enter(names.scope_of(decl))
    name = names.name_of(decl)
    members = [(member_type(ctx, m, d), names.name_of(d), (m.memberType(), d))
               for m in decl.members() for d in m.declarators()]
    h.blank()
    h("class %s%s : public ::CORBA::UserException" % (ctx.export, name))
    h("{")
    h("public:")
    h.indent()
    declare_member_sequences(ctx, decl)
    member_arrays = declare_member_arrays(ctx, decl)
    for cxx, member, _ in members:
        h("%s %s;" % (cxx, member))
    if members:
        h.blank()
    h("%s ();" % name)
    if members:
        h("%s (%s);" % (name, ", ".join("%s _tao_%s" % (member_arg(*t), m)
                                         for _, m, t in members)))
    h("%s (const %s &) = default;" % (name, name))
    h("%s &operator= (const %s &) = default;" % (name, name))
    h("~%s () override;" % name)
    h.blank()
    h("static void _tao_any_destructor (void *);")
    h("static %s *_downcast (::CORBA::Exception *);" % name)
    h("static const %s *_downcast (const ::CORBA::Exception *);" % name)
    h("static ::CORBA::Exception *_alloc ();")
    h("::CORBA::Exception *_tao_duplicate () const override;")
    h("void _raise () const override;")
    h("void _tao_encode (TAO_OutputCDR &) const override;")
    h("void _tao_decode (TAO_InputCDR &) override;")
    exception_info.declare(ctx, members)
    if ctx.typecodes:
        h("::CORBA::TypeCode_ptr _tao_type () const;")
    h.dedent()
    h("};")
    typecodes.declare(ctx, decl)
    emit_exception_members(ctx, decl, members)
    for array in member_arrays:
        arrays.emit_cdr(ctx, array)
    cdr.emit_exception(ctx, decl)
    typecodes.emit_struct(ctx, decl)
    anys.emit_dual(ctx, decl)


def member_arg(t, declarator):
    """The constructor parameter of a member: arrays are passed as their slice pointer."""
    if declarator.sizes():
        return "const %s_slice *" % names.member_array(declarator)
    if names.array_alias(t) is not None:
        return "const %s_slice *" % names.declared_name(t)
    if t.kind() == idltype.tk_sequence:
        return "const %s &" % anonymous_sequence_name(None, declarator)
    return names.in_member_arg(t)


def member_store(t, declarator, member, arg):
    """The statement that stores the constructor parameter @a arg into @a member."""
    if declarator.sizes():
        return "%s_copy (this->%s, %s);" % (names.member_array(declarator), member, arg)
    if names.array_alias(t) is not None:
        return "%s_copy (this->%s, %s);" % (names.declared_name(t), member, arg)
    return "this->%s = %s;" % (member, names.member_assign_from_in(t, arg))


def emit_exception_members(ctx, decl, members):
    c = ctx.c_cpp
    ctx.need_c_cpp("tao/SystemException.h")
    q = names.qualified(decl)
    head = q[2:]
    name = names.name_of(decl)
    base = '::CORBA::UserException ("%s", "%s")' % (decl.repoId(), decl.identifier())
    c.blank()
    c("%s::%s () : %s {}" % (head, name, base))
    if members:
        c.blank()
        c("%s::%s (%s)" % (head, name, ", ".join("%s _tao_%s" % (member_arg(*t), m)
                                               for _, m, t in members)))
        c("  : %s" % base)
        c("{")
        for _, m, (t, d) in members:
            c("  " + member_store(t, d, m, "_tao_" + m))
        c("}")
    c.blank()
    c("%s::~%s () {}" % (head, name))
    any_destructor_definition(ctx, q, q)
    for const in ("", "const "):
        c.blank()
        c("%s%s *" % (const, q))
        c("%s::_downcast (%s::CORBA::Exception *_tao_excp)" % (head, const))
        c("{")
        c("  return dynamic_cast<%s%s *> (_tao_excp);" % (const, q))
        c("}")
    c.blank()
    c("::CORBA::Exception *")
    c("%s::_alloc ()" % head)
    c("{")
    c("  return new %s;" % q)
    c("}")
    c.blank()
    c("::CORBA::Exception *")
    c("%s::_tao_duplicate () const" % head)
    c("{")
    c("  return new %s (*this);" % q)
    c("}")
    c.blank()
    c("void")
    c("%s::_raise () const" % head)
    c("{")
    c("  throw *this;")
    c("}")
    c.blank()
    c("void")
    c("%s::_tao_encode (TAO_OutputCDR &cdr) const" % head)
    c("{")
    c("  if (!(cdr << *this))")
    c("    throw ::CORBA::MARSHAL ();")
    c("}")
    c.blank()
    c("void")
    c("%s::_tao_decode (TAO_InputCDR &%s)" % (head, "cdr" if members else ""))
    c("{")
    if members:
        c("  if (!(%s))" % cdr.member_reads("cdr", "(*this)", decl))
        c("    throw ::CORBA::MARSHAL ();")
    c("}")
    exception_info.define(ctx, head, members)
    if not ctx.typecodes:
        return
    c.blank()
    c("::CORBA::TypeCode_ptr")
    c("%s::_tao_type () const" % head)
    c("{")
    c("  return %s;" % typecodes.constant(decl))
    c("}")
