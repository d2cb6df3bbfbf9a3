#pragma once

#include <QString>
#include <memory>

class QCursor;
class QImage;

using PictureRef = std::shared_ptr<QImage>;

// The application's own pictures and cursors. Each accessor loads its picture from the resources folder
// the first time it is asked, applies the picture's treatment once, and from then on hands every caller
// the same object. A picture that cannot be loaded gives null and is looked for again at the next call.
//
// Treatments: "white transparent" pictures have their pure white pixels made transparent; "masked"
// pictures take their transparency from a mask picture, black showing and white hidden.
namespace projectPictures
{

PictureRef Vantorsplashscreen();
PictureRef defaultworkstationicon(); // white transparent
PictureRef defaultnetworkicon();     // white transparent
PictureRef defaultprintericon();     // white transparent
PictureRef defaultlinkicon();        // white transparent
PictureRef defaultworkstationmask();
PictureRef defaultnetworkmask();
PictureRef defaultprintermask();
PictureRef defaultlinkmask();
PictureRef itemCreateIcon();       // white transparent
PictureRef itemCreateIconHilite(); // white transparent
PictureRef itemDeleteIcon();       // white transparent
PictureRef itemDeleteIconHilite(); // white transparent
PictureRef itemLinkIcon();         // white transparent
PictureRef itemLinkIconHilite();   // white transparent
PictureRef iconNotFoundIcon();
PictureRef noprinticon(); // white transparent
PictureRef messageicon();
PictureRef listChk();    // white transparent
PictureRef listDelete(); // white transparent
PictureRef listNew();    // white transparent
PictureRef dialogiconsmask();
PictureRef dialogiconsnew();  // masked by dialogiconsmask
PictureRef dialogiconsopen(); // masked by dialogiconsmask
PictureRef dialogiconsquit(); // masked by dialogiconsmask

// The pointing finger (over the item buttons and the about box's link) and the grabbing hand (scrolling
// the map by hand).
const QCursor &pointerFingerCurs();
const QCursor &grabbinghandcurs();

// Draws mask into picture's transparency: where the mask is black the picture shows, where it is white
// the picture is hidden, and grey between. The mask is laid at (0, 0) at its own size; the part of the
// picture it does not cover keeps its transparency.
void drawIntoMask(QImage &picture, const QImage &mask);

// Makes the pure white pixels of a picture transparent.
void makeWhiteTransparent(QImage &picture);

// The folder the pictures are loaded from: "pictures" in the application's resources folder. Tests point
// it elsewhere; every cached picture stays as it is.
QString pictureFolder();
void setPictureFolder(const QString &folder);

// Forgets every cached picture, for tests that load them again.
void clearCacheForTesting();

} // namespace projectPictures
