#pragma once
// An in-memory byte stream that is itself a serializable object: a
// parameter, a result or a field can carry a block of bytes (a photo, a
// file, a prepared buffer) like any other object. It travels only through a
// binary formatter: a signed 32-bit byte count, the bytes, then its position
// as a signed 64-bit value.
//
// Its interface references are not counted: the stream lives until its
// owner frees it (Liberer), whatever references were taken.

#include "core/serialization/FormateurBinaire.h"

#include "core/object/Instanciateurs.h"

class TFluxSerialisable : public TMemoryStream, public virtual IFSTout, public virtual IAvecMetaInfoClasse
{
    CV_CLASSE(TFluxSerialisable, TMemoryStream)

    TFluxSerialisable() = default;

    HRESULT QueryInterface(const TGUID& iid, void** obj) override;
    // No counting block: references taken on the stream count nothing.
    TCompteurObjet* _Compteur() override { return nullptr; }

    // The formatter must be a binary one, else EIntfCastError before anything
    // is written or read. The position is the same after writing as before.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Reads the bytes in at the current position, then moves to the position read.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    Ref<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClassType()); }

    // The class meta-information of AClasse (this class or a descendant),
    // with an instanciator attached on first request.
    static Ref<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse = Classe());
    static void DeclarerInstanciateur(const Ref<IMetaInfoClasse>& AMetaInfo, TClass AClasse);
};

// Makes an empty stream of the class it remembers.
class TInstanciateurFluxSerialisable : public TCustomInstanciateur
{
    CV_CLASSE(TInstanciateurFluxSerialisable, TCustomInstanciateur)

    explicit TInstanciateurFluxSerialisable(TClass AClasse) : TCustomInstanciateur(AClasse) {}

    TObject* CreerInstance() override;
};

// Declares the format interfaces, then TFluxSerialisable's meta-information
// and instanciator (once, at start-up).
void InitialiserUnite_FluxSerialisable();
