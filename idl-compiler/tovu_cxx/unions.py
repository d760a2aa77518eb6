"""Unions: the mapping's class with `_d ()`, one accessor family per member and the
active member kept in a C++ union, with its CDR operators, type code and Any operators.

Basic members, enums, strings and references are held in the union itself; structs,
unions, sequences, arrays, Anys and type codes on the heap, so that their constructors and
destructors run exactly when the member becomes active or inactive. A member declared as an
array, `long m[3];`, has the type `_m` of the union's class (with the forms of the array
mapping), one declared as an anonymous sequence, `sequence<long> m;`, the type `_m_seq`,
as in structs."""

from omniidl import idlast, idltype

from tovu_cxx import anys, arrays, cdr, checks, constants, names, typecodes, types

INLINE = (idltype.tk_short, idltype.tk_long, idltype.tk_ushort, idltype.tk_ulong,
          idltype.tk_longlong, idltype.tk_ulonglong, idltype.tk_float, idltype.tk_double,
          idltype.tk_longdouble, idltype.tk_boolean, idltype.tk_char, idltype.tk_wchar,
          idltype.tk_octet, idltype.tk_enum)


class Member:
    """One case of the union: its name, IDL type, labels and storage."""

    def __init__(self, case, index, owner):
        self.case = case
        self.index = index
        self.name = names.name_of(case.declarator())
        self.type = case.caseType()
        self.kind = names.unalias(self.type).kind()
        self.labels = [label for label in case.labels() if not label.default()]
        self.is_default = any(label.default() for label in case.labels())
        self.slot = "u_." + self.name + "_"
        declarator = case.declarator()
        # The member's own array (`long m[3];`), declared in the union's class.
        self.own_array = arrays.of_member(owner, declarator, self.type) \
            if declarator.sizes() else None
        self.anonymous_sequence = self.type.kind() == idltype.tk_sequence
        # The C++ array type of an array member (own or typedef'd) and its first extent.
        self.array = None
        if self.own_array is not None:
            self.array = self.own_array.qualified()
            self.extent = declarator.sizes()[0]
        elif names.array_alias(self.type) is not None:
            self.array = names.declared_name(self.type)
            self.extent = names.array_alias(self.type).sizes()[0]
        if self.array is not None:
            # Not the element's kind: an array is held on the heap, whatever its elements.
            self.kind = idltype.tk_array
        self.cxx = "%s::%s" % (names.qualified(owner),
                               types.anonymous_sequence_name(None, declarator)) \
            if self.anonymous_sequence else None

    def value_type(self):
        """The C++ type of a member held on the heap (arrays: their slice)."""
        if self.array is not None:
            return self.array + "_slice"
        return self.cxx or names.member_type(self.type)

    def storage(self):
        if self.array is not None:
            return self.array + "_slice *"
        if self.kind in INLINE:
            return names.member_type(self.type)
        if self.kind == idltype.tk_string:
            return "char *"
        if self.kind == idltype.tk_wstring:
            return "::CORBA::WChar *"
        if self.kind == idltype.tk_objref:
            return names.objref_name(self.type) + "_ptr"
        return self.value_type() + " *"

    def on_heap(self):
        return self.kind not in INLINE and self.kind not in (
            idltype.tk_string, idltype.tk_wstring, idltype.tk_objref)


def label_value(label, kind):
    """The C++ expression of a label's value."""
    return constants.value_literal(label.value(), kind)


def label_number(label, kind):
    """A label as the type code stores it: an unsigned 64-bit pattern."""
    value = label.value()
    if kind == idltype.tk_enum:
        value = value.value()
    elif kind == idltype.tk_char:
        value = ord(value)
    elif kind == idltype.tk_boolean:
        value = 1 if value else 0
    return "%dULL" % (value & (2 ** 64 - 1))


def unused_value(decl, kind, members):
    """A discriminator value that no label names, or None when the labels cover every
    value (then the union has no implicit default)."""
    used = set()
    for member in members:
        for label in member.labels:
            value = label.value()
            used.add(value.value() if kind == idltype.tk_enum else
                     ord(value) if kind == idltype.tk_char else int(value))
    if kind == idltype.tk_enum:
        enumerators = names.unalias(decl.switchType()).decl().enumerators()
        for e in enumerators:
            if e.value() not in used:
                return names.qualified(e)
        return None
    if kind == idltype.tk_boolean:
        for value in (0, 1):
            if value not in used:
                return "true" if value else "false"
        return None
    limit = 256 if kind == idltype.tk_char else 2 ** 16
    for value in range(limit):
        if value not in used:
            if kind == idltype.tk_char:
                return "'\\%03o'" % value
            return "%d" % value
    return None


def emit_union(ctx, decl):
    ctx.current_decl = decl
    disc_kind = names.unalias(decl.switchType()).kind()
    if disc_kind not in (idltype.tk_short, idltype.tk_long, idltype.tk_ushort,
                         idltype.tk_ulong, idltype.tk_longlong, idltype.tk_ulonglong,
                         idltype.tk_char, idltype.tk_wchar, idltype.tk_boolean,
                         idltype.tk_enum):
        raise checks.Unsupported("union discriminator of kind %d" % disc_kind, decl)
    members = [Member(case, i, decl) for i, case in enumerate(decl.cases())]
    for m in members:
        if m.anonymous_sequence:
            types.sequence_base(ctx, m.type)
        if m.array is not None:
            types.note_needs(ctx, m.type)
        if m.kind == idltype.tk_any:
            ctx.need_c_h("tao/AnyTypeCode/Any.h")
        if m.kind == idltype.tk_TypeCode:
            ctx.need_c_h("tao/AnyTypeCode/TypeCode.h")
    default = next((m for m in members if m.is_default), None)
    implicit = None if default else unused_value(decl, disc_kind, members)
    u = Union(ctx, decl, disc_kind, members, default, implicit)
    u.declare()
    typecodes.declare(ctx, decl)
    u.define()
    for m in members:
        if m.own_array is not None:
            arrays.emit_cdr(ctx, m.own_array)
    cdr.declare(ctx, u.q)
    u.define_cdr()
    emit_typecode(ctx, decl, disc_kind, members)
    anys.emit_dual(ctx, decl)


class Union:
    def __init__(self, ctx, decl, disc_kind, members, default, implicit):
        self.ctx = ctx
        self.decl = decl
        self.disc_kind = disc_kind
        self.members = members
        self.default = default
        self.implicit = implicit
        self.name = names.name_of(decl)
        self.q = names.qualified(decl)
        self.head = self.q[2:]
        self.disc = names.value_type(decl.switchType()) if disc_kind != idltype.tk_enum \
            else names.qualified(names.unalias(decl.switchType()).decl())
        self.fixed = not names.is_variable_decl(decl)

    def default_value(self):
        """The discriminator value that selects the default member."""
        label = next(l for l in self.default.case.labels() if l.default())
        return label_value(label, self.disc_kind)

    def first_value(self, member):
        return self.default_value() if not member.labels else \
            label_value(member.labels[0], self.disc_kind)

    # ---- header

    def declare(self):
        h = self.ctx.c_h
        h.enter(names.scope_of(self.decl))
        n = self.name
        h.blank()
        h("class %s;" % n)
        if self.fixed:
            h("typedef TAO_Fixed_Var_T<%s> %s_var;" % (n, n))
            h("typedef %s &%s_out;" % (n, n))
        else:
            h("typedef TAO_Var_Var_T<%s> %s_var;" % (n, n))
            h("typedef TAO_Out_T<%s> %s_out;" % (n, n))
        h.blank()
        h("class %s%s" % (self.ctx.export, n))
        h("{")
        h("public:")
        h.indent()
        h("typedef %s_var _var_type;" % n)
        h("typedef %s_out _out_type;" % n)
        h.blank()
        h("%s ();" % n)
        h("%s (const %s &);" % (n, n))
        h("~%s ();" % n)
        h("%s &operator= (const %s &);" % (n, n))
        h.blank()
        h("static void _tao_any_destructor (void *);")
        h.blank()
        self.declare_member_types(h)
        h("/// Sets the discriminator; CORBA::BAD_PARAM for a value that selects another member.")
        h("void _d (%s);" % self.disc)
        h("%s _d () const;" % self.disc)
        if self.implicit:
            h("/// Selects no member, with a discriminator no label names.")
            h("void _default ();")
        for m in self.members:
            h.blank()
            self.declare_accessors(h, m)
        h.blank()
        h("/// The index of the member @a d selects, -1 for none.")
        h("static int _member_of (%s d);" % self.disc)
        h.dedent()
        h("private:")
        h.indent()
        h("/// Frees the active member, leaving none active.")
        h("void _reset ();")
        h("void _copy_member (const %s &);" % n)
        h.blank()
        h("%s disc_;" % self.disc)
        h("union")
        h("{")
        for m in self.members:
            storage = m.storage()
            h("  %s%s%s_;" % (storage, "" if storage.endswith("*") else " ", m.name))
        h("} u_;")
        h.dedent()
        h("};")

    def declare_member_types(self, h):
        """The types of members declared as arrays or anonymous sequences."""
        for m in self.members:
            if m.anonymous_sequence:
                base, _ = types.sequence_base(self.ctx, m.type)
                sequence = m.cxx.rsplit("::", 1)[1]
                types.declare_anonymous_sequence(h, base, sequence, m.type.seqType())
                if m.own_array is not None:
                    m.own_array.element_cxx = sequence
            if m.own_array is not None:
                arrays.declare_forms(self.ctx, h, m.own_array)
            if m.anonymous_sequence or m.own_array is not None:
                h.blank()

    def declare_accessors(self, h, m):
        t = m.type
        if m.array is not None:
            h("void %s (const %s_slice *);" % (m.name, m.array))
            h("%s_slice *%s () const;" % (m.array, m.name))
        elif m.kind in INLINE:
            cxx = names.member_type(t)
            h("void %s (%s);" % (m.name, cxx))
            h("%s %s () const;" % (cxx, m.name))
        elif m.kind in (idltype.tk_string, idltype.tk_wstring):
            ch = "char" if m.kind == idltype.tk_string else "::CORBA::WChar"
            var = "::CORBA::String_var" if m.kind == idltype.tk_string else "::CORBA::WString_var"
            h("void %s (%s *);" % (m.name, ch))
            h("void %s (const %s *);" % (m.name, ch))
            h("void %s (const %s &);" % (m.name, var))
            h("const %s *%s () const;" % (ch, m.name))
        elif m.kind == idltype.tk_objref:
            ptr = names.objref_name(t) + "_ptr"
            h("void %s (%s);" % (m.name, ptr))
            h("%s %s () const;" % (ptr, m.name))
        else:
            cxx = m.value_type()
            h("void %s (const %s &);" % (m.name, cxx))
            h("const %s &%s () const;" % (cxx, m.name))
            h("%s &%s ();" % (cxx, m.name))

    # ---- definitions

    def define(self):
        c = self.ctx.c_cpp
        self.ctx.need_c_cpp("tao/SystemException.h")
        self.ctx.need_c_cpp("<utility>")
        c.enter([])
        n, head = self.name, self.head
        start = self.implicit or (self.default_value() if self.default else
                                  self.first_value(self.members[0]))
        c.blank()
        c("%s::%s ()" % (head, n))
        c("  : disc_ (%s), u_ ()" % start)
        c("{")
        if not self.implicit:
            first = self.default or self.members[0]
            c("  // Without an implicit default, a new union holds its %s member, default"
              % ("default" if self.default else "first"))
            c("  // constructed.")
            c("  " + self.construct(first))
        c("}")
        c.blank()
        c("%s::%s (const %s &other)" % (head, n, n))
        c("  : disc_ (other.disc_), u_ ()")
        c("{")
        c("  this->_copy_member (other);")
        c("}")
        c.blank()
        c("%s::~%s ()" % (head, n))
        c("{")
        c("  this->_reset ();")
        c("}")
        c.blank()
        c("%s &" % self.q)
        c("%s::operator= (const %s &other)" % (head, n))
        c("{")
        c("  // Copy and swap: the storage holds only numbers and pointers, so swapping it hands")
        c("  // the copy's member over and the old one goes with the copy.")
        c("  %s copy (other);" % n)
        c("  std::swap (this->disc_, copy.disc_);")
        c("  std::swap (this->u_, copy.u_);")
        c("  return *this;")
        c("}")
        c.blank()
        c("void")
        c("%s::_tao_any_destructor (void *_tao_void_pointer)" % head)
        c("{")
        c("  delete static_cast<%s *> (_tao_void_pointer);" % self.q)
        c("}")
        self.define_member_of(c)
        self.define_copy_member(c)
        self.define_reset(c)
        c.blank()
        c("void")
        c("%s::_d (%s d)" % (head, self.disc))
        c("{")
        c("  if (_member_of (d) != _member_of (this->disc_))")
        c("    throw ::CORBA::BAD_PARAM ();")
        c("  this->disc_ = d;")
        c("}")
        c.blank()
        c(self.disc)
        c("%s::_d () const" % head)
        c("{")
        c("  return this->disc_;")
        c("}")
        if self.implicit:
            c.blank()
            c("void")
            c("%s::_default ()" % head)
            c("{")
            c("  this->_reset ();")
            c("  this->disc_ = %s;" % self.implicit)
            c("}")
        for m in self.members:
            self.define_accessors(c, m)

    def construct(self, m):
        if m.array is not None:
            # Array new (value-initialised), as the array's _alloc, but throwing as the
            # other members' new does when memory is short.
            return "this->%s = new %s_slice[%dU] ();" % (m.slot, m.array, m.extent)
        if m.kind in INLINE:
            return "this->%s = %s ();" % (m.slot, names.member_type(m.type))
        if m.kind == idltype.tk_string:
            return "this->%s = ::CORBA::string_dup (\"\");" % m.slot
        if m.kind == idltype.tk_wstring:
            return "this->%s = ::CORBA::wstring_dup (L\"\");" % m.slot
        if m.kind == idltype.tk_objref:
            return "this->%s = %s::_nil ();" % (m.slot, names.objref_name(m.type))
        return "this->%s = new %s ();" % (m.slot, m.value_type())

    def define_member_of(self, c):
        c.blank()
        c("int")
        labelled = any(m.labels for m in self.members)
        c("%s::_member_of (%s%s)" % (self.head, self.disc, " d" if labelled else ""))
        c("{")
        for m in self.members:
            if m.labels:
                test = " || ".join("d == %s" % label_value(l, self.disc_kind)
                                   for l in m.labels)
                c("  if (%s)" % test)
                c("    return %d;" % m.index)
        if self.default:
            c("  return %d;" % self.default.index)
        else:
            c("  return -1;")
        c("}")

    def define_copy_member(self, c):
        c.blank()
        c("void")
        c("%s::_copy_member (const %s &other)" % (self.head, self.name))
        c("{")
        c("  switch (_member_of (other.disc_))")
        c("    {")
        for m in self.members:
            c("    case %d:" % m.index)
            c("      " + self.copy(m))
            c("      break;")
        c("    default:")
        c("      break;")
        c("    }")
        c("}")

    def copy(self, m):
        src = "other." + m.slot
        if m.array is not None:
            return "%s\n      %s_copy (this->%s, %s);" % (self.construct(m), m.array, m.slot, src)
        if m.kind in INLINE:
            return "this->%s = %s;" % (m.slot, src)
        if m.kind == idltype.tk_string:
            return "this->%s = ::CORBA::string_dup (%s);" % (m.slot, src)
        if m.kind == idltype.tk_wstring:
            return "this->%s = ::CORBA::wstring_dup (%s);" % (m.slot, src)
        if m.kind == idltype.tk_objref:
            return "this->%s = %s::_duplicate (%s);" % (m.slot, names.objref_name(m.type), src)
        return "this->%s = %s == nullptr ? nullptr : new %s (*%s);" % (
            m.slot, src, m.value_type(), src)

    def define_reset(self, c):
        c.blank()
        c("void")
        c("%s::_reset ()" % self.head)
        c("{")
        c("  switch (_member_of (this->disc_))")
        c("    {")
        for m in self.members:
            free = self.free(m)
            if free:
                c("    case %d:" % m.index)
                c("      " + free)
                c("      this->%s = nullptr;" % m.slot)
                c("      break;")
        c("    default:")
        c("      break;")
        c("    }")
        if self.implicit:
            c("  this->disc_ = %s;" % self.implicit)
        c("}")

    def free(self, m):
        if m.array is not None:
            return "%s_free (this->%s);" % (m.array, m.slot)
        if m.kind in INLINE:
            return None
        if m.kind == idltype.tk_string:
            return "::CORBA::string_free (this->%s);" % m.slot
        if m.kind == idltype.tk_wstring:
            return "::CORBA::wstring_free (this->%s);" % m.slot
        if m.kind == idltype.tk_objref:
            return "::CORBA::release (this->%s);" % m.slot
        return "delete this->%s;" % m.slot

    def select(self, c, m):
        """Makes `m` the active member: frees the old one, sets the discriminator."""
        c("  if (_member_of (this->disc_) != %d)" % m.index)
        c("    {")
        c("      this->_reset ();")
        c("      this->disc_ = %s;" % self.first_value(m))
        if m.on_heap() or m.kind in (idltype.tk_string, idltype.tk_wstring,
                                     idltype.tk_objref):
            c("      this->%s = nullptr;" % m.slot)
        c("    }")

    def define_accessors(self, c, m):
        head, t = self.head, m.type
        if m.array is not None:
            slice_type = m.array + "_slice"
            self.setter(c, m, "const %s *value" % slice_type,
                        ["%s *copy = new %s[%dU] ();" % (slice_type, slice_type, m.extent)
                         + "\n  %s_copy (copy, value);" % m.array,
                         "%s_free (this->%s);" % (m.array, m.slot),
                         "this->%s = copy;" % m.slot])
            self.getter(c, m, slice_type + " *", "%s () const" % m.name, "this->" + m.slot,
                        check=True)
        elif m.kind in INLINE:
            cxx = names.member_type(t)
            self.setter(c, m, cxx + " value", ["this->%s = value;" % m.slot])
            self.getter(c, m, cxx, "%s () const" % m.name, "this->" + m.slot)
        elif m.kind in (idltype.tk_string, idltype.tk_wstring):
            wide = m.kind == idltype.tk_wstring
            ch = "::CORBA::WChar" if wide else "char"
            var = "::CORBA::WString_var" if wide else "::CORBA::String_var"
            prefix = "::CORBA::w" if wide else "::CORBA::"
            # The new string is made before the old one goes, so that a member set to its
            # own value keeps it.
            self.setter(c, m, "%s *value" % ch,
                        ["%sstring_free (this->%s);" % (prefix, m.slot),
                         "this->%s = value;" % m.slot])
            self.setter(c, m, "const %s *value" % ch,
                        ["%s *copy = %sstring_dup (value);" % (ch, prefix),
                         "%sstring_free (this->%s);" % (prefix, m.slot),
                         "this->%s = copy;" % m.slot])
            self.setter(c, m, "const %s &value" % var,
                        ["%s *copy = %sstring_dup (value.in ());" % (ch, prefix),
                         "%sstring_free (this->%s);" % (prefix, m.slot),
                         "this->%s = copy;" % m.slot])
            self.getter(c, m, "const %s *" % ch, "%s () const" % m.name, "this->" + m.slot)
        elif m.kind == idltype.tk_objref:
            cls = names.objref_name(t)
            self.setter(c, m, "%s_ptr value" % cls,
                        ["%s_ptr copy = %s::_duplicate (value);" % (cls, cls),
                         "::CORBA::release (this->%s);" % m.slot,
                         "this->%s = copy;" % m.slot])
            self.getter(c, m, cls + "_ptr", "%s () const" % m.name, "this->" + m.slot)
        else:
            cxx = m.value_type()
            self.setter(c, m, "const %s &value" % cxx,
                        ["%s *copy = new %s (value);" % (cxx, cxx),
                         "delete this->%s;" % m.slot,
                         "this->%s = copy;" % m.slot])
            self.getter(c, m, "const %s &" % cxx, "%s () const" % m.name,
                        "*this->" + m.slot, check=True)
            self.getter(c, m, "%s &" % cxx, "%s ()" % m.name, "*this->" + m.slot, check=True)

    def setter(self, c, m, param, body):
        c.blank()
        c("void")
        c("%s::%s (%s)" % (self.head, m.name, param))
        c("{")
        if len(body) == 3 and m.kind not in INLINE:
            # Build the new value first: the argument may be the member itself.
            c("  " + body[0])
            self.select(c, m)
            for line in body[1:]:
                c("  " + line)
        else:
            self.select(c, m)
            for line in body:
                c("  " + line)
        c("}")

    def getter(self, c, m, result, signature, expr, check=False):
        c.blank()
        c(result)
        c("%s::%s" % (self.head, signature))
        c("{")
        if check:
            c("  assert (_member_of (this->disc_) == %d && this->%s != nullptr);"
              % (m.index, m.slot))
            self.ctx.need_c_cpp("<cassert>")
        c("  return %s;" % expr)
        c("}")

    # ---- CDR

    def define_cdr(self):
        c = self.ctx.c_cpp
        q = self.q
        c.blank()
        c("::CORBA::Boolean")
        c("operator<< (TAO_OutputCDR &strm, const %s &_tao_union)" % q)
        c("{")
        c("  if (!%s)" % cdr.write_item("strm", "_tao_union._d ()", self.decl.switchType()))
        c("    return false;")
        c("  switch (%s::_member_of (_tao_union._d ()))" % q)
        c("    {")
        for m in self.members:
            c("    case %d:" % m.index)
            expr = "_tao_union.%s ()" % m.name
            c("      return %s;" % (cdr.write_array("strm", expr, m.array) if m.array else
                                   cdr.write_item("strm", expr, m.type)))
        c("    default:")
        c("      return true;")
        c("    }")
        c("}")
        c.blank()
        c("::CORBA::Boolean")
        c("operator>> (TAO_InputCDR &strm, %s &_tao_union)" % q)
        c("{")
        c("  %s _tao_discriminant {};" % self.disc)
        c("  if (!%s)" % cdr.read_item("strm", "_tao_discriminant", self.decl.switchType()))
        c("    return false;")
        c("  switch (%s::_member_of (_tao_discriminant))" % q)
        c("    {")
        for m in self.members:
            c("    case %d:" % m.index)
            c("      {")
            self.read_member(c, m)
            c("      }")
        c("    default:")
        if self.implicit:
            c("      _tao_union._default ();")
            c("      _tao_union._d (_tao_discriminant);")
        c("      return true;")
        c("    }")
        c("}")

    def read_member(self, c, m):
        """Reads the member into a temporary, then makes it the union's member with the
        discriminator read: a failed read leaves the union as it was."""
        if m.array is not None:
            c("        %s _tao_member {};" % m.array)
            c("        if (!%s)" % cdr.read_array("strm", "_tao_member", m.array))
            c("          return false;")
            c("        _tao_union.%s (_tao_member);" % m.name)
        elif m.kind in (idltype.tk_string, idltype.tk_wstring):
            var = "::CORBA::WString_var" if m.kind == idltype.tk_wstring else \
                "::CORBA::String_var"
            c("        %s _tao_member;" % var)
            c("        if (!%s)" % cdr.read_item("strm", "_tao_member", m.type))
            c("          return false;")
            c("        _tao_union.%s (_tao_member._retn ());" % m.name)
        elif m.kind == idltype.tk_objref:
            cls = names.objref_name(m.type)
            c("        %s_var _tao_member;" % cls)
            c("        if (!(strm >> _tao_member.out ()))")
            c("          return false;")
            c("        _tao_union.%s (_tao_member.in ());" % m.name)
        else:
            cxx = m.value_type()
            c("        %s _tao_member%s;" % (cxx, " {}" if m.kind in INLINE else ""))
            c("        if (!%s)" % cdr.read_item("strm", "_tao_member", m.type))
            c("          return false;")
            c("        _tao_union.%s (_tao_member);" % m.name)
        c("        _tao_union._d (_tao_discriminant);")
        c("        return true;")


def emit_typecode(ctx, decl, disc_kind, members):
    if not ctx.typecodes:
        return
    typecodes.need(ctx, "Union_TypeCode_Static.h")
    ctx.current_decl = decl
    entries = []
    default_index = -1
    for m in members:
        ref = typecodes.member_reference(ctx, m.type, m.case.declarator())
        for label in m.case.labels():
            if label.default():
                default_index = len(entries)
                entries.append(("0ULL", m.case.declarator().identifier(), ref))
            else:
                entries.append((label_number(label, disc_kind),
                                m.case.declarator().identifier(), ref))
    disc = typecodes.reference(ctx, decl.switchType())
    field = "::TAO::TypeCode::Case<char const *, ::CORBA::TypeCode_ptr const *>"
    table = "cases_" + names.flat(decl)
    c = ctx.c_cpp
    c.enter([])
    c.blank()
    c("static %s const %s[] = {" % (field, table))
    for i, (label, name, ref) in enumerate(entries):
        c('  {%s, "%s", %s}%s' % (label, name, ref, "," if i + 1 < len(entries) else ""))
    c("};")
    c("static ::TAO::TypeCode::Union<char const *, ::CORBA::TypeCode_ptr const *,")
    c("                             %s const *, %s>" % (field, typecodes.POLICY))
    obj = typecodes.object_name(decl)
    c('  %s ("%s", "%s", %s, %s, %dU, %d);' % (obj, decl.repoId(), decl.identifier(), disc,
                                              table, len(entries), default_index))
    typecodes.define_constant(ctx, decl, obj)
