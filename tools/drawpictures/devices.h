#pragma once

class QPainter;

// The equipment drawings, each filling a 32 by 32 pixel square on a transparent layer. The kind's built-in
// icons come first; the rest are the icons the program puts into a new icon library.
namespace devices
{

using Drawing = void (*)(QPainter &);

// Built-in icons of the kinds.
void workstation(QPainter &painter);
void networkDevice(QPainter &painter);
void printer(QPainter &painter);
void link(QPainter &painter);

// Workstations.
void desktop(QPainter &painter);
void laptop(QPainter &painter);
void server(QPainter &painter);
void tower(QPainter &painter);

// Network devices.
void networkSwitch(QPainter &painter);
void router(QPainter &painter);
void hub(QPainter &painter);
void accessPoint(QPainter &painter);
void firewall(QPainter &painter);

// Printers.
void laserPrinter(QPainter &painter);
void inkjetPrinter(QPainter &painter);
void multifunctionPrinter(QPainter &painter);
void plotter(QPainter &painter);

// Other equipment.
void scanner(QPainter &painter);
void ups(QPainter &painter);
void phone(QPainter &painter);
void projector(QPainter &painter);
void networkStorage(QPainter &painter);

// Links to other maps.
void mapLink(QPainter &painter);
void building(QPainter &painter);
void floorPlan(QPainter &painter);
void room(QPainter &painter);

} // namespace devices
