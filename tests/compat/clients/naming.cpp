// Registers a fault manager with the naming service and finds it again, as TAO programs
// use CosNaming: the root context from resolve_initial_references ("NameService")
// (-ORBInitRef or -ORBDefaultInitRef), names built by hand and from strings, a listing,
// and the service's NotFound caught with its reason.
//
//   compat_naming -k <IOR of a NorthboundFaultManager> -ORBInitRef NameService=<URL>
#include "TovufmC.h"
#include "orbsvcs/CosNamingC.h"

#include "ace/Get_Opt.h"
#include "ace/Log_Msg.h"
#include "ace/OS_NS_stdio.h"
#include "ace/OS_main.h"

namespace
{
  // Takes a fault manager's reference through the naming service: it creates or reuses the context
  // Compat, binds the reference there as manager.fm, resolves it by path, lists the context,
  // provokes two failed lookups and builds a corbaname URL. Paths go through root, while context
  // works inside Compat. The cleanup at the end undoes the bindings from the inside out. An early
  // exit skips it, and the next run copes with what stayed behind through the AlreadyBound handler
  // and rebind.
  const ACE_TCHAR *ior = ACE_TEXT ("file://fm.ior");

  int parse_args (int argc, ACE_TCHAR *argv[])
  {
    ACE_Get_Opt get_opts (argc, argv, ACE_TEXT ("k:"));
    int c;
    while ((c = get_opts ()) != -1)
      switch (c)
        {
        case 'k':
          ior = get_opts.opt_arg ();
          break;
        default:
          ACE_ERROR_RETURN ((LM_ERROR, "usage: %s -k <ior>\n", argv[0]), -1);
        }
    return 0;
  }

  // The switch has no default, so a compiler can warn when an enumerator has no case; a value
  // outside the three falls through to the question mark.
  const char *reason (CosNaming::NamingContext::NotFoundReason why)
  {
    switch (why)
      {
      case CosNaming::NamingContext::missing_node:
        return "missing_node";
      case CosNaming::NamingContext::not_context:
        return "not_context";
      case CosNaming::NamingContext::not_object:
        return "not_object";
      }
    return "?";
  }
}

int
ACE_TMAIN (int argc, ACE_TCHAR *argv[])
{
  try
    {
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      if (parse_args (argc, argv) != 0)
        return 1;

      CORBA::Object_var naming_obj = orb->resolve_initial_references ("NameService");
      CosNaming::NamingContextExt_var root =
        CosNaming::NamingContextExt::_narrow (naming_obj.in ());
      if (CORBA::is_nil (root.in ()))
        ACE_ERROR_RETURN ((LM_ERROR, "Nil naming context\n"), 1);

      CORBA::Object_var fm_obj = orb->string_to_object (ior);

      CosNaming::Name context_name (1);
      // The constructor's 1 is only the maximum. The length makes element 0 exist, so it has to be
      // set before the element is filled.
      context_name.length (1);
      context_name[0].id = CORBA::string_dup ("Compat");
      context_name[0].kind = CORBA::string_dup ("");
      CosNaming::NamingContext_var context;
      try
        {
          context = root->bind_new_context (context_name);
        }
      catch (const CosNaming::NamingContext::AlreadyBound &)
        {
          // The context is there already, so it is looked up and narrowed, and the rest of the
          // program works on it as on a new one.
          CORBA::Object_var found = root->resolve (context_name);
          context = CosNaming::NamingContext::_narrow (found.in ());
        }

      // In a stringified name the dot parts id from kind and the slash parts components, so this
      // is one component with id "manager" and kind "fm".
      CosNaming::Name_var fm_name = root->to_name ("manager.fm");
      // rebind replaces a binding of the same name, where bind would raise AlreadyBound.
      context->rebind (fm_name.in (), fm_obj.in ());

      CORBA::Object_var resolved = root->resolve_str ("Compat/manager.fm");
      Tovufm::NorthboundFaultManager_var fm =
        Tovufm::NorthboundFaultManager::_narrow (resolved.in ());
      if (CORBA::is_nil (fm.in ()))
        ACE_ERROR_RETURN ((LM_ERROR, "Compat/manager.fm is no NorthboundFaultManager\n"), 1);
      ACE_OS::printf ("resolved Compat/manager.fm\n");

      CosNaming::BindingList_var bindings;
      CosNaming::BindingIterator_var iterator;
      // At most ten bindings come back in the sequence; any others are left to the iterator, which
      // may be nil when there are none.
      context->list (10, bindings.out (), iterator.out ());
      for (CORBA::ULong i = 0; i < bindings->length (); ++i)
        ACE_OS::printf ("binding: %s.%s (%s)\n", bindings[i].binding_name[0].id.in (),
                        bindings[i].binding_name[0].kind.in (),
                        bindings[i].binding_type == CosNaming::ncontext ? "context" : "object");
      // The iterator is an object in the naming service; releasing the reference alone would not
      // end it there.
      if (!CORBA::is_nil (iterator.in ()))
        iterator->destroy ();

      // The first path ends in a name that Compat does not hold; the second goes on below
      // manager.fm, which is an object and no context.
      for (const char *missing : { "Compat/nothing", "Compat/manager.fm/deeper" })
        try
          {
            CORBA::Object_var none = root->resolve_str (missing);
            ACE_ERROR_RETURN ((LM_ERROR, "%C resolved\n", missing), 1);
          }
        catch (const CosNaming::NamingContext::NotFound &ex)
          {
            ACE_OS::printf ("%s: NotFound, %s\n", missing, reason (ex.why));
          }
        catch (const CosNaming::NamingContext::CannotProceed &)
          {
            ACE_OS::printf ("%s: CannotProceed\n", missing);
          }

      // The same objects through a corbaname: URL, for programs that only take strings.
      CORBA::String_var url = root->to_url (":127.0.0.1:1", "Compat/manager.fm");
      ACE_OS::printf ("url: %s\n", url.in ());

      // The order matters: destroy raises NotEmpty while the context still holds a binding, and
      // unbinding it from root removes only its name, not the context itself.
      context->unbind (fm_name.in ());
      root->unbind (context_name);
      context->destroy ();
      orb->destroy ();
    }
  catch (const CORBA::Exception &ex)
    {
      ex._tao_print_exception ("Exception caught:");
      return 1;
    }
  return 0;
}
