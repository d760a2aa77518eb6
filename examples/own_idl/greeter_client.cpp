// Greets through the Greeting::Greeter whose reference is the first argument, prints the
// answer and the count, and stops the server.
//
//   greeter_client IOR [NAME]
#include "GreeterC.h"

#include <iostream>

int
main (int argc, char *argv[])
{
  try
    {
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      if (argc < 2)
        {
          std::cerr << "usage: greeter_client IOR [NAME]" << std::endl;
          return 2;
        }
      CORBA::Object_var object = orb->string_to_object (argv[1]);
      Greeting::Greeter_var greeter = Greeting::Greeter::_narrow (object.in ());
      if (CORBA::is_nil (greeter.in ()))
        {
          std::cerr << "greeter_client: not a Greeting::Greeter" << std::endl;
          return 1;
        }
      CORBA::String_var answer = greeter->greet (argc > 2 ? argv[2] : "world");
      std::cout << answer.in () << std::endl;
      std::cout << "greeted: " << greeter->greeted () << std::endl;
      greeter->shutdown ();
      orb->destroy ();
      return 0;
    }
  catch (const CORBA::Exception &e)
    {
      std::cerr << "greeter_client: " << e._info ().c_str () << std::endl;
      return 1;
    }
}
