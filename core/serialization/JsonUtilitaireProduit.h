#pragma once
// The product's own JSON values: grades with their special marks, and files
// sent as Base64 text.

#include "core/serialization/JsonUtilitaire.h"

#include <QString>

// Grade-average display requests of a base (not owned here).
class TRequetesVisuCPCalculMoyenne;

// A grade is a double. Special marks (absent, exempted...) are quiet NaNs of
// payloads 10 to 1F (hexadecimal), positive or negative.
bool NoteEstUneValeur(double ANote);
bool NoteEstMarqueSpeciale(double ANote);

class THttpChaineNote
{
public:
    // An ordinary grade as decimal text with a comma; a special mark as "|"
    // and its code; anything else empty.
    static QString TypeNoteToString(const TRequetesVisuCPCalculMoyenne* ARequetesVisuCalculMoyenne, double AValeur);
};

class TJSONUtilitaireProduit : public TJSONUtilitaire
{
    CV_CLASSE(TJSONUtilitaireProduit, TJSONUtilitaire)

    TJSONUtilitaireProduit() = default;
    explicit TJSONUtilitaireProduit(const TRequetesVisuCPCalculMoyenne* ARequetesVisuCalculMoyenne)
        : FRequetesVisuCalculMoyenne(ARequetesVisuCalculMoyenne)
    {
    }

    void SetNote(TJSONObject* ajson, const QString& ANom, double AValeur) const;
    TJSONObject CreerNote(double AValeur) const;
    // Appends the text to the side array of files and answers a variable
    // holding its position there; nil when there is no such array.
    static TJSONValuePtr CreerFichierBase64(const QString& ABase64, TJSONArray* AJSONCollections);

private:
    const TRequetesVisuCPCalculMoyenne* FRequetesVisuCalculMoyenne = nullptr;
};
