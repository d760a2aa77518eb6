// Serves one Greeting::Greeter and prints its reference on standard output; runs until a
// client calls shutdown.
//
//   greeter_server -ORBListenEndpoints iiop://127.0.0.1:0
#include "GreeterS.h"

#include <iostream>
#include <string>

class Greeter_i : public virtual POA_Greeting::Greeter
{
public:
  // The ORB_ptr is only borrowed from the caller, while the ORB_var member releases what it holds,
  // so it needs a reference of its own.
  explicit Greeter_i (CORBA::ORB_ptr orb) : orb_ (CORBA::ORB::_duplicate (orb)) {}

  char *greet (const char *name) override
  {
    ++this->greeted_;
    // The skeleton frees the result once the reply is marshalled, hence a CORBA string; "world"
    // gives "Hello, world!".
    return CORBA::string_dup (("Hello, " + std::string (name) + "!").c_str ());
  }

  CORBA::Long greeted () override { return this->greeted_; }

  // False means not waiting for requests to finish: this call is itself one, so waiting here could
  // never end. It makes run return in main.
  void shutdown () override { this->orb_->shutdown (false); }

private:
  CORBA::ORB_var orb_;
  CORBA::Long greeted_ = 0;
};

int
main (int argc, char *argv[])
{
  try
    {
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      CORBA::Object_var object = orb->resolve_initial_references ("RootPOA");
      PortableServer::POA_var poa = PortableServer::POA::_narrow (object.in ());
      PortableServer::POAManager_var manager = poa->the_POAManager ();
      manager->activate ();

      // Created with a count of one; activation adds the POA's, so after _remove_ref destroying
      // the POA frees the servant.
      Greeter_i *servant = new Greeter_i (orb.in ());
      PortableServer::ObjectId_var id = poa->activate_object (servant);
      servant->_remove_ref (); // the POA holds it now
      CORBA::Object_var reference = poa->id_to_reference (id.in ());
      CORBA::String_var ior = orb->object_to_string (reference.in ());
      std::cout << ior.in () << std::endl;

      orb->run ();
      poa->destroy (true, true);
      orb->destroy ();
      return 0;
    }
  catch (const CORBA::Exception &e)
    {
      std::cerr << "greeter_server: " << e._info ().c_str () << std::endl;
      return 1;
    }
}
