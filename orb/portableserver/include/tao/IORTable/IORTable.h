// IORTable: simple names for objects of this server, as TAO servers give them. A request
// whose object key is a name bound here (corbaloc::host:port/Name) is answered
// LOCATION_FORWARD with the bound reference, and the client goes on there; the same for a
// LocateRequest (OBJECT_FORWARD). Names the table does not hold go to its locator, when
// one is set.
//
//   CORBA::Object_var obj = orb->resolve_initial_references ("IORTable");
//   IORTable::Table_var table = IORTable::Table::_narrow (obj.in ());
//   CORBA::String_var ior = orb->object_to_string (consumer.in ());
//   table->bind ("Consumer", ior.in ());   // corbaloc::127.0.0.1:7070/Consumer
//
// Part of the PortableServer library; resolving "IORTable" opens the ORB's endpoints, as
// resolving "RootPOA" does.
#ifndef TAO_IORTABLE_IORTABLE_H
#define TAO_IORTABLE_IORTABLE_H

#include "tao/PortableServer/PS_Local_Traits.h"
#include "tao/PortableServer/PS_User_Exception.h"
#include "tao/LocalObject.h"
#include "tao/UserException.h"

namespace IORTable
{

  /// bind: the name has a reference already.
  TAO_PS_USER_EXCEPTION (AlreadyBound)
  /// unbind, Locator::locate: no reference has that name.
  TAO_PS_USER_EXCEPTION (NotFound)

  class Locator;
  typedef Locator *Locator_ptr;
  typedef TAO_Objref_Var_T<Locator> Locator_var;

  /// The program's finder of names the table does not hold; derives from
  /// CORBA::LocalObject too.
  class TAO_PortableServer_Export Locator : public virtual CORBA::Object
  {
  public:
    static Locator_ptr _duplicate (Locator_ptr p);
    static Locator_ptr _nil () { return nullptr; }
    static Locator_ptr _narrow (CORBA::Object_ptr obj);

    /// The stringified reference for @a object_key (the caller frees it); NotFound.
    virtual char *locate (const char *object_key) = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    Locator ();
    ~Locator () override;
  };

  class Table;
  typedef Table *Table_ptr;
  typedef TAO_Objref_Var_T<Table> Table_var;

  class TAO_PortableServer_Export Table : public virtual CORBA::Object
  {
  public:
    static Table_ptr _duplicate (Table_ptr p);
    static Table_ptr _nil () { return nullptr; }
    static Table_ptr _narrow (CORBA::Object_ptr obj);

    /// Binds @a object_key to the reference @a IOR names ("IOR:...", corbaloc, ...; one
    /// string_to_object does not take raises what it raises). AlreadyBound.
    virtual void bind (const char *object_key, const char *IOR) = 0;
    /// As bind, replacing what the name had.
    virtual void rebind (const char *object_key, const char *IOR) = 0;
    /// NotFound when the name is not bound.
    virtual void unbind (const char *object_key) = 0;
    /// The locator asked for names not bound (nil for none).
    virtual void set_locator (Locator_ptr the_locator) = 0;

    CORBA::Boolean _is_a (const char *logical_type_id) override;
    const char *_interface_repository_id () const override;

  protected:
    Table ();
    ~Table () override;
  };
}

namespace TAO
{
  TAO_PS_LOCAL_OBJREF_TRAITS (IORTable::Locator)

  TAO_PS_LOCAL_OBJREF_TRAITS (IORTable::Table)
}

#endif /* TAO_IORTABLE_IORTABLE_H */
