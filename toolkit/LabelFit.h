// LabelFit.h -- keeping a label inside the room a picture leaves for it.
//
// Texts differ in length from language to language while the pictures around them do not: a title
// that would run under its ornaments is drawn smaller instead.
#pragma once

namespace plume {
class Label;
}

// Scales `label` down, evenly, so that it is at most `maxWidth` points wide in its parent; a label
// that fits at the scale it has keeps it, and one is never enlarged.
void fitLabelToWidth(plume::Label& label, float maxWidth);

// Lowers the font size of a wrapped label one point at a time until its lines are at most
// `maxHeight` points tall, and no lower than `smallestFontSize`: a longer description keeps its
// wrap width and stays sharp, where scaling would narrow it.
void fitWrappedLabelToHeight(plume::Label& label, float maxHeight, float smallestFontSize);
