"""Arrays: a typedef `typedef E A[N]...;` or an anonymous member `E m[N]...;` of a struct or
exception. Each gets the mapping's forms (A_slice, A_var, A_out, A_forany, A_alloc, A_dup,
A_copy, A_free) on TAO's array templates, and CDR operators on A_forany that write the
elements as one flat run: one array call for basic elements, a loop otherwise. A typedef
also gets a type code (an alias of nested tk_array type codes) and Any operators."""

from omniidl import idltype

from tovu_cxx import cdr, names, typecodes, types

# Basic element kinds that ACE writes and reads as one array: `write_<name>_array`. A wchar
# goes one by one, as its encoding follows the stream's GIOP version and code set.
ARRAY_CALLS = {
    idltype.tk_short: "short", idltype.tk_ushort: "ushort", idltype.tk_long: "long",
    idltype.tk_ulong: "ulong", idltype.tk_longlong: "longlong",
    idltype.tk_ulonglong: "ulonglong", idltype.tk_float: "float",
    idltype.tk_double: "double", idltype.tk_longdouble: "longdouble",
    idltype.tk_char: "char", idltype.tk_octet: "octet",
    idltype.tk_boolean: "boolean",
}


class Array:
    """One array: its C++ name and scope, its own sizes and element type, and the flat run
    of innermost elements that its CDR operators write."""

    def __init__(self, declarator, element, scope, in_class):
        self.declarator = declarator
        self.element = element
        self.name = names.member_array(declarator) if in_class else \
            names.name_of(declarator)
        self.scope = scope
        self.in_class = in_class
        # The C++ element type; a member array of anonymous sequences names its own.
        self.element_cxx = None
        self.sizes = list(declarator.sizes())
        self.innermost = element
        self.count = 1
        for size in self.sizes:
            self.count *= size
        inner = names.array_alias(element)
        while inner is not None:
            for size in inner.sizes():
                self.count *= size
            self.innermost = inner.alias().aliasType()
            inner = names.array_alias(self.innermost)

    def qualified(self, suffix=""):
        return "%s::%s%s" % (self.scope, self.name, suffix)

    def traits(self):
        return "::TAO::Array_Traits< %s, %s>" % (self.qualified(), self.qualified("_slice"))

    def variable(self):
        return names.is_variable(self.element)


def of_typedef(declarator, element):
    return Array(declarator, element, names.qualified(declarator).rsplit("::", 1)[0], False)


def of_member(owner, declarator, element):
    return Array(declarator, element, names.qualified(owner), True)


def dims(sizes):
    return "".join("[%d]" % s for s in sizes)


def declare_forms(ctx, h, array):
    """The typedefs and functions of the mapping, in the current scope of @a h."""
    ctx.need_c_h("tao/Array_VarOut_T.h")
    n = array.name
    element = array.element_cxx or element_type(ctx, array.element)
    h("typedef %s %s%s;" % (element, n, dims(array.sizes)))
    h("typedef %s %s_slice%s;" % (element, n, dims(array.sizes[1:])))
    h("struct %s_tag {};" % n)
    forms = "%s, %s_slice, %s_tag" % (n, n, n)
    if array.variable():
        h("typedef TAO_VarArray_Var_T<%s> %s_var;" % (forms, n))
        h("typedef TAO_Array_Out_T<%s, %s_var, %s_slice, %s_tag> %s_out;" % (n, n, n, n, n))
    else:
        h("typedef TAO_FixedArray_Var_T<%s> %s_var;" % (forms, n))
        h("typedef %s %s_out;" % (n, n))
    h("typedef TAO_Array_Forany_T<%s> %s_forany;" % (forms, n))
    traits = "::TAO::Array_Traits<%s, %s_slice>" % (n, n)
    static = "static" if array.in_class else "inline"
    functions = [
        ("%s_slice *" % n, "alloc", "", "return %s::alloc ();"),
        ("%s_slice *" % n, "dup", "const %s_slice *_tao_from" % n, "return %s::dup (_tao_from);"),
        ("void", "copy", "%s_slice *_tao_to, const %s_slice *_tao_from" % (n, n),
         "%s::copy (_tao_to, _tao_from);"),
        ("void", "free", "%s_slice *_tao_slice" % n, "%s::free (_tao_slice);"),
    ]
    for result, what, params, body in functions:
        define_function(h, static, result, "%s_%s (%s)" % (n, what, params), body % traits)


def element_type(ctx, t):
    """The C++ type of an array element; an anonymous sequence is TAO's template itself."""
    if t.kind() == idltype.tk_sequence:
        return types.sequence_base(ctx, t)[0]
    return names.member_type(t)


def define_function(h, static, result, head, body):
    h("%s %s" % (static, result))
    h(head)
    h("{")
    h("  " + body)
    h("}")


def alias_functions(h, name, target):
    """The four functions of `typedef A B;` for an array A, as calls of A's."""
    calls = [("%s_slice *" % name, "alloc", "", ""),
             ("%s_slice *" % name, "dup", "const %s_slice *_tao_from" % name, "_tao_from"),
             ("void", "copy", "%s_slice *_tao_to, const %s_slice *_tao_from" % (name, name),
              "_tao_to, _tao_from"),
             ("void", "free", "%s_slice *_tao_slice" % name, "_tao_slice")]
    for result, what, params, args in calls:
        define_function(h, "inline", result, "%s_%s (%s)" % (name, what, params),
                        "%s%s_%s (%s);" % ("" if result == "void" else "return ", target,
                                           what, args))


def emit_typedef(ctx, declarator, element):
    """A typedef'd array in its namespace, with CDR operators, type code and Any operators."""
    h = ctx.c_h
    h.enter(names.scope_of(declarator))
    h.blank()
    array = of_typedef(declarator, element)
    declare_forms(ctx, h, array)
    typecodes.declare(ctx, declarator)
    emit_cdr(ctx, array)
    typecodes.emit_array_alias(ctx, declarator, element)
    emit_any(ctx, array, typecodes.constant(declarator))


def emit_cdr(ctx, array):
    forany = array.qualified("_forany")
    cdr.declare(ctx, forany)
    flat_type = element_type(ctx, array.innermost)
    call = ARRAY_CALLS.get(names.unalias(array.innermost).kind())
    for out in (True, False):
        c = ctx.c_cpp
        c.enter([])
        c.blank()
        c("::CORBA::Boolean")
        if out:
            c("operator<< (TAO_OutputCDR &strm, const %s &_tao_array)" % forany)
        else:
            c("operator>> (TAO_InputCDR &strm, %s &_tao_array)" % forany)
        c("{")
        c("  if (_tao_array.ptr () == nullptr)")
        c("    return false;")
        c("  %s%s *_tao_flat = %s::flat (_tao_array.%s ());"
          % ("const " if out else "", flat_type, array.traits(), "in" if out else "inout"))
        if call:
            c("  return strm.%s_%s_array (_tao_flat, %dU);"
              % ("write" if out else "read", call, array.count))
        else:
            item = (cdr.write_item if out else cdr.read_item)("strm", "_tao_flat[_tao_i]",
                                                                array.innermost)
            c("  for (::CORBA::ULong _tao_i = 0; _tao_i < %dU; ++_tao_i)" % array.count)
            c("    if (!%s)" % item)
            c("      return false;")
            c("  return true;")
        c("}")


def emit_any(ctx, array, tc):
    if not ctx.any_ops:
        return
    ctx.need_c_cpp("tao/AnyTypeCode/Any_Array_Impl_T.h")
    forany = array.qualified("_forany")
    impl = "::TAO::Any_Array_Impl_T< %s, %s>" % (array.qualified("_slice"), forany)
    h = ctx.c_h
    h.enter([])
    h.blank()
    h("%svoid operator<<= (::CORBA::Any &, const %s &);" % (ctx.export, forany))
    h("%s::CORBA::Boolean operator>>= (const ::CORBA::Any &, %s &);" % (ctx.export, forany))
    c = ctx.c_cpp
    c.enter([])
    c.blank()
    c("void")
    c("operator<<= (::CORBA::Any &_tao_any, const %s &_tao_elem)" % forany)
    c("{")
    c("  %s::insert_forany (_tao_any, %s, _tao_elem);" % (impl, tc))
    c("}")
    c.blank()
    c("::CORBA::Boolean")
    c("operator>>= (const ::CORBA::Any &_tao_any, %s &_tao_elem)" % forany)
    c("{")
    c("  return %s::extract (_tao_any, %s, _tao_elem);" % (impl, tc))
    c("}")
