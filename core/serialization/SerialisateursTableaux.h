#pragma once
// The parameter serializers of arrays: dynamic, open and fixed-size, each
// with one element entry standing for all its elements.

#include "core/serialization/SerialisateurParametre.h"

// One element entry "Elements" standing for all the elements.
class TSerialisateurParametreTableau : public TSerialisateurParametreForme, public virtual ISerialisateurAvecSousParametres
{
    CV_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametreForme)
    CV_INTERFACES(TSerialisateurParametreTableau, ISerialisateurAvecSousParametres)

    TSerialisateurParametreTableau();
    ~TSerialisateurParametreTableau() override;

    TInfoParametreServiceInvocable* Element() const { return FElements[0]; }
    void DefinirSerialisateurElement(const Ref<ISerialisateurParametre>& ASerialisateur) { Element()->SetSerialisateur(ASerialisateur); }

    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
    void AvantEcriture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) override;
    void ApresLecture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) override;

    void GetListeInfoParametreDeNom(const QString& AChemin, TypeListeInfoParametresServiceInvocable& AResultat) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    // A new array container with its element container.
    template <class C>
    C* CreerConteneurTableau(const QString& ANom);
    static TConteneurParametre* ConteneurElement(TConteneurParametre* AConteneur)
    {
        return static_cast<TConteneurParametreAvecElement*>(AConteneur)->FConteneurElement;
    }
    Integer TailleElement() const;
    std::size_t TailleMemoireElement() const;

    TypeListeInfoParametresServiceInvocable FElements;
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau
{
    CV_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)

    // Without a C++ type the value is a shared block of elements.
    TSerialisateurParametreTableauDynamique();
    explicit TSerialisateurParametreTableauDynamique(const Ref<ISerialisateurParametre>& AElement);

    // The C++ array type. Without access the values cannot be handled.
    void DefinirForme(const TFormeValeur& AForme, const TAccesTableauDynamique* AAcces);
    // The C++ array type as its type information describes it.
    void DefinirFormeDuType(const TFormeValeur& AForme, const TOperationsTableauDynamique* AOperations);

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 8; }
    bool EstGere() override { return true; }

private:
    // Through the C++ access, else the type information's operations;
    // neither raises "Les valeurs de type %s ne peuvent pas être transportées".
    bool Accessible() const { return FAcces || FOperations; }
    void VerifierAccessible() const;
    Integer LongueurTableau(const void* ATableau) const;
    void* ElementTableau(void* ATableau, Integer AIndice) const;
    const void* ElementTableauConst(const void* ATableau, Integer AIndice) const;
    void AllouerTableau(void* ATableau, Integer ANombre) const;
    bool TableauPartage(const void* ATableau) const;
    // Releases the array held; its elements are cleared with ALiberer when
    // this was its last reference.
    void Relacher(void* AValeur, bool ALiberer);

    const TAccesTableauDynamique* FAcces = nullptr;
    const TOperationsTableauDynamique* FOperations = nullptr;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau
{
    CV_CLASSE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)

    TSerialisateurParametreTableauOuvert();
    explicit TSerialisateurParametreTableauOuvert(const Ref<ISerialisateurParametre>& AElement);

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return 16; }
    Integer GetNombreEmplacements() override { return 2; }
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau
{
    CV_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)

    TSerialisateurParametreTableauTailleFixe() = default;
    TSerialisateurParametreTableauTailleFixe(Integer ANombreElements, const Ref<ISerialisateurParametre>& AElement);

    Integer NombreElements = 0;

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override;
    Integer GetAlignement() override;
    std::size_t GetTailleMemoire() override;
    std::size_t GetAlignementMemoire() override;
    void ConstruireValeur(void* AValeur) override;
    void DetruireValeur(void* AValeur) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    void* AdresseElement(void* AValeur, Integer AIndice);
};
