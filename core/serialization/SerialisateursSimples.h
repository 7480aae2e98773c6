#pragma once
// The parameter serializers of single values: raw bytes, floats, strings,
// interfaces and objects.

#include "core/serialization/SerialisateurParametre.h"

// ACount bytes of the value, padded with zeros up to Taille in a container.
class TSerialisateurParametreRaw : public TSerialisateurParametreForme
{
    CV_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametreForme)

    TSerialisateurParametreRaw() = default;
    // Taille: ATailleUtile above 7, else the smallest power of two not below
    // it; Alignement: AAlignement, or ATailleUtile for -1.
    TSerialisateurParametreRaw(Integer ATailleUtile, Integer AAlignement);

    Integer TailleUtile() const { return FTailleUtile; }
    // The value's C++ size when it is not TailleUtile (a C++ type wider than
    // its stored image).
    // Raw values are their bytes: zero bytes are the empty value, whatever
    // the C++ type's constructor would make.
    void DefinirForme(const TFormeValeur& AForme)
    {
        FForme = AForme;
        FForme.Construire = nullptr;
        FForme.Detruire = nullptr;
    }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return FTaille; }
    Integer GetAlignement() override { return FAlignement; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    static Integer TailleDe(Integer ATailleUtile);

protected:
    void Definir(Integer ATailleUtile, Integer AAlignement);

    Integer FTailleUtile = 0;
    Integer FTaille = 1;
    Integer FAlignement = 0;
};

class TSerialisateurParametreFlottant : public TSerialisateurParametreRaw
{
    CV_CLASSE(TSerialisateurParametreFlottant, TSerialisateurParametreRaw)

    TSerialisateurParametreFlottant() = default;
    TSerialisateurParametreFlottant(Integer ATailleUtile, Integer AAlignement) : TSerialisateurParametreRaw(ATailleUtile, AAlignement) {}

    bool EstFlottant() override { return true; }
};

class TSerialisateurParametreString : public TSerialisateurParametreForme
{
    CV_CLASSE(TSerialisateurParametreString, TSerialisateurParametreForme)

    TSerialisateurParametreString() : TSerialisateurParametreForme(FormeDe<QString>()) {}

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 8; }
    bool EstGere() override { return true; }
};

class TSerialisateurParametreInterface : public TSerialisateurParametreForme
{
    CV_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametreForme)

    // Without a C++ type the value is a Ref<IInterface>.
    TSerialisateurParametreInterface();
    explicit TSerialisateurParametreInterface(const TGUID& AGuid);

    TGUID Guid() const { return FGuid; }
    // The C++ type of the value. Without access the values cannot be handled
    // (a typed interface known only by its type information).
    void DefinirForme(const TFormeValeur& AForme, const TAccesInterface* AAcces);
    // The C++ form and the operations its type information gives.
    void DefinirFormeDuType(const TFormeValeur& AForme, const TOperationsInterface* AOperations);

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 8; }
    bool EstGere() override { return true; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    // Through the C++ access, else the type information's operations;
    // neither raises "Les valeurs de type %s ne peuvent pas être transportées".
    bool Accessible() const { return FAcces || FOperations; }
    Ref<IInterface> ValeurInterface(const void* AValeur) const;
    void StockerInterface(void* AValeur, IInterface* AInterface) const;

    TGUID FGuid;
    const TAccesInterface* FAcces = nullptr;
    const TOperationsInterface* FOperations = nullptr;
};

class TSerialisateurParametreObject : public TSerialisateurParametreForme
{
    CV_CLASSE(TSerialisateurParametreObject, TSerialisateurParametreForme)

    // Without a C++ type the value is a TObject*.
    TSerialisateurParametreObject();

    void DefinirForme(const TAccesObjet* AAcces) { FAcces = AAcces; }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 8; }

private:
    const TAccesObjet* FAcces;
};
