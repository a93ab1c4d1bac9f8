#pragma once
// What the document reads of the application object. The application
// implements it; a document without one works on its own maps only.

class CMidiPortMap;

class IDocumentApp {
public:
    virtual ~IDocumentApp() = default;

    // The application's port maps (null when it has none).
    virtual const CMidiPortMap* GetInputPortMap() const = 0;
    virtual const CMidiPortMap* GetOutputPortMap() const = 0;
};
