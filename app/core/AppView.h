#pragma once
// The view as the application core needs it: what the document calls on it,
// and the conversion state that decides whether a song may be opened.

#include "song/DocumentView.h"

class IAppView : public IDocumentView {
public:
    // ConvertState::Idle, Converting or Done.
    virtual int GetConvertState() const = 0;
};
