#pragma once

// The start of the run, from the process entry to the loading window.
namespace startup
{

// Registers the map document's file type, then the picture types.
void _InitFileTypes();
// Gives the application object its menu bar.
void _NewAppInstance();
// The application object binds no menu handlers of its own: the windows carry the commands out.
void _ApplicationAddMenuHandlers();
// Shows the loading window, whose Open event does the one-time start-up work and loads the icon library.
void _MakeDefaultView();
// All of the above, in order.
void _Startup();

// Lets a write that passes the file size limit fail with its error, as on a full disk, where the system
// would otherwise end the program with a signal and every unsaved change with it: the writer then reports
// the failure and leaves the old file whole.
void ignoreFileSizeSignal();

// The whole run: ignores the file size signal, hands the files to a Vantor already running, or starts,
// opens the files given on the command line in order once the start-up work is over, and runs the event
// loop. The exit status.
int _Main(int argc, char **argv);

} // namespace startup
