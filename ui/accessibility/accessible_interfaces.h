// The accessible interfaces of our own widgets: the text fields (read whole by screen readers) and
// the result announcer (a Notification). Qt asks the installed factory before its own.
#pragma once

namespace quillomat {

// Installs the factory; once is enough, later calls change nothing. Before the first widget it
// serves is made, so that Qt never answers for one with its own interface.
void installAccessibleInterfaces();

} // namespace quillomat
