// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the table: card faces and back, the turned trump, the back buffer and the
// working pictures of flights, target marks, icons and button faces.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "view/picture_batch.h"

namespace durak {

// The message of a picture that could not be loaded, in the interface's language.
std::string PictureLoadMessage(const std::string& resource);

// A picture that is needed for the whole run could not be loaded.
class PictureLoadError : public std::runtime_error {
public:
    explicit PictureLoadError(const std::string& resource)
        : std::runtime_error(PictureLoadMessage(resource)), resource_(resource) {}
    const std::string& Resource() const { return resource_; }

private:
    std::string resource_;
};

// The picture the table shows for a plain picture name (PIKI11, BITONORMAL) in the interface's
// language: the lettering the installed catalogue names (en/PIKI11), or the name itself. Asked at
// every lookup, so a change of language shows on the next picture drawn.
QString LocalPictureName(const QString& plainName);

// The picture of a card, an icon or a button face drawn for scale, kept for later calls at the same
// scale (pictures for the last few scales are kept).
const QImage& ScaledPicture(const QString& name, double scale);

// Resource name of the face of card code c (1..36): suit word and rank, PIKI6 .. KRESTI14 (the
// Russian picture's; LocalPictureName gives the one shown).
QString CardResourceName(int code);

// Loads the picture resource ":/pictures/<name>" as RGB32; throws PictureLoadError when it is missing.
QImage LoadPicture(const QString& name);
// The same for a scratch picture (icon or button face): an empty picture when it fails.
QImage LoadScratchPicture(const QString& name);

// The 37 card pictures at size 1 by card code, 0 the back (FACEOFF) and 1..36 the faces, each
// decoded from the resources when first asked for, and again when the language asks for another
// lettering: a window of another scale draws its own.
class CardFaces {
public:
    // The picture of card code c; one set here beforehand is the one given.
    QImage& operator[](int code) const;

private:
    mutable std::array<QImage, 37> faces_;
    mutable std::array<QString, 37> names_;  // the resource each face was decoded from; empty for one set here
};

struct Pictures {
    // Creates the back buffer and working pictures and makes sure the 37 card pictures are there;
    // throws PictureLoadError naming the first one missing.
    Pictures();

    // Device pixels per table unit (see Canvas::SetScale). At 1 the pictures are the ones loaded
    // from the resources; at any other scale they are drawn by the artwork code for that scale.
    double Scale() const { return scale_; }
    // Makes the back buffer and working pictures for scale (contents undefined until repainted).
    // The named pictures not drawn yet for it are drawn meanwhile on other threads, side by side;
    // a picture asked for waits for its own drawing alone.
    void SetScale(double scale, const std::vector<QString>& soon = {});
    // Sets the other threads drawing the named pictures of the current scale not drawn yet, side
    // by side, ahead of a table that will take them all (nothing at scale 1).
    void DrawSoon(const std::vector<QString>& names);
    // The picture of card code c (0 the back) at the current scale.
    const QImage& Card(int code) const;
    // An icon or button face at the current scale (LoadScratchPicture at scale 1), in the
    // interface's language (LocalPictureName).
    QImage ScratchPicture(const QString& name) const;
    // Takes or draws one picture of the current scale that is not kept yet, so that later flights
    // find every picture ready; false when none is left (always at scale 1). The first call sets
    // one thread drawing all that are left.
    bool PrepareNext();
    // One thread draws every table picture of another scale the window is likely to take next (the
    // full screen), so that its first table needs none drawn; false while other drawing is under
    // way or there is nothing to draw.
    bool DrawAhead(double scale);

    CardFaces CardImages;               // at size 1: 0 the back, 1..36 the faces
    QImage TrumpImage;                  // 96 x 71, the trump face a quarter turn counter-clockwise
    QImage BackBuffer;                  // 640 x 460, all drawing goes here
    QImage FlightBackground;            // 81 x 106, the buffer under a flying card and its shadow
    QImage MarkImage;                   // 71 x 96, the target mark of a choice
    QImage IconImage;                   // scratch: an icon or button face, only while it is drawn

private:
    // The picture of that name at the current scale, from the threads when they have it.
    const QImage& AtScale(const QString& name) const;
    // Stops the threads and keeps what they drew.
    void StopDrawing() const;

    double scale_ = 1;
    std::size_t prepared_ = 0;  // pictures PrepareNext has gone through at this scale
    bool drawingRest_ = false;  // the thread PrepareNext set on the pictures not shown yet is drawing
    mutable std::unique_ptr<PictureBatch> drawing_;
};

}  // namespace durak
