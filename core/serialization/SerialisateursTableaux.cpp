#include "core/serialization/SerialisateursTableaux.h"

#include "core/serialization/FormateurBinaire.h"
#include "core/serialization/SerialisateurParametreOutils.h"

#include <algorithm>
#include <cstring>
#include <limits>

using namespace cv_parametres;

// ---------------------------------------------------------------------------
// Arrays

TSerialisateurParametreTableau::TSerialisateurParametreTableau()
{
    FElements.FProprietaireInfoParametres = true;
    FElements.CreerInfoParametres(1);
    Element()->Nom = QStringLiteral("Elements");
    Element()->PlusieursParametres = true;
}

TSerialisateurParametreTableau::~TSerialisateurParametreTableau()
{
    FElements.Vider();
}

template <class C>
C* TSerialisateurParametreTableau::CreerConteneurTableau(const QString& ANom)
{
    C* conteneur = Nouveau<C>(ANom, this);
    try {
        conteneur->FConteneurElement = Element()->CreerConteneur();
    } catch (...) {
        Liberer(conteneur);
        throw;
    }
    return conteneur;
}

Integer TSerialisateurParametreTableau::TailleElement() const
{
    return Element()->GetTaille();
}

std::size_t TSerialisateurParametreTableau::TailleMemoireElement() const
{
    return Element()->Serialisateur ? Element()->Serialisateur->GetTailleMemoire() : 0;
}

void TSerialisateurParametreTableau::LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer)
{
    if (!AConteneur)
        return;
    if (TConteneurParametre* element = ConteneurElement(AConteneur)) {
        static_cast<TConteneurParametreAvecElement*>(AConteneur)->FConteneurElement = nullptr;
        Element()->LibererConteneur(element, false);
    }
    inherited::LibererConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreTableau::AvantEcriture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur)
{
    if (Element()->Serialisateur)
        Element()->Serialisateur->AvantEcriture(ACadre, ATailleCadre, ConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::ApresLecture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur)
{
    if (Element()->Serialisateur)
        Element()->Serialisateur->ApresLecture(ACadre, ATailleCadre, ConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::GetListeInfoParametreDeNom(const QString& AChemin,
                                                                TypeListeInfoParametresServiceInvocable& AResultat)
{
    FElements.GetListeInfoParametreDeNom(AChemin, AResultat);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormat->Serialiser(Element(), AFormateur);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormat->Deserialiser(Element(), AFormateur);
}

void TSerialisateurParametreTableau::SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    TFSSerialisationGeneriqueV1SousParametre::Format()->Serialiser(Element(), AFormateur);
}

void TSerialisateurParametreTableau::DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    TFSSerialisationGeneriqueV1SousParametre::Format()->Deserialiser(Element(), AFormateur);
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::SerialiserPourTrace(AFormateur, AFormat);
    ElementTrace(AFormateur, QStringLiteral("SousParametreElements"), [&] { AFormat->Serialiser(Element(), AFormateur); });
}

// Dynamic arrays

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique() : FAcces(AccesTableauGenerique())
{
    FForme = FormeDe<TTableauGenerique>();
}

TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique(const Ref<ISerialisateurParametre>& AElement)
    : TSerialisateurParametreTableauDynamique()
{
    DefinirSerialisateurElement(AElement);
}

void TSerialisateurParametreTableauDynamique::DefinirForme(const TFormeValeur& AForme, const TAccesTableauDynamique* AAcces)
{
    FForme = AForme;
    FAcces = AAcces;
    FOperations = nullptr;
}

void TSerialisateurParametreTableauDynamique::DefinirFormeDuType(const TFormeValeur& AForme,
                                                                 const TOperationsTableauDynamique* AOperations)
{
    FForme = AForme;
    FAcces = nullptr;
    FOperations = AOperations;
}

void TSerialisateurParametreTableauDynamique::VerifierAccessible() const
{
    if (!Accessible())
        LeverNonTransportable(QStringLiteral("array of ") + (Element()->Serialisateur ? ObjetDe(Element()->Serialisateur)->ClassName() : QString()));
}

Integer TSerialisateurParametreTableauDynamique::LongueurTableau(const void* ATableau) const
{
    VerifierAccessible();
    if (FAcces)
        return FAcces->Longueur(ATableau);
    const qsizetype longueur = FOperations->Longueur(ATableau);
    if (longueur > std::numeric_limits<Integer>::max())
        throw EWriteError();
    return Integer(longueur);
}

void* TSerialisateurParametreTableauDynamique::ElementTableau(void* ATableau, Integer AIndice) const
{
    VerifierAccessible();
    return FAcces ? FAcces->Element(ATableau, AIndice) : FOperations->ElementModifiable(ATableau, AIndice);
}

const void* TSerialisateurParametreTableauDynamique::ElementTableauConst(const void* ATableau, Integer AIndice) const
{
    VerifierAccessible();
    return FAcces ? FAcces->ElementConst(ATableau, AIndice) : FOperations->Element(ATableau, AIndice);
}

void TSerialisateurParametreTableauDynamique::AllouerTableau(void* ATableau, Integer ANombre) const
{
    VerifierAccessible();
    if (FAcces) {
        FAcces->Allouer(ATableau, ANombre, Element()->Serialisateur.Get());
        return;
    }
    // A new array: emptied first, so that none of the old elements stays
    // and an array shared with another value is left to it.
    FOperations->Redimensionner(ATableau, 0);
    if (ANombre > 0)
        FOperations->Redimensionner(ATableau, ANombre);
}

bool TSerialisateurParametreTableauDynamique::TableauPartage(const void* ATableau) const
{
    VerifierAccessible();
    if (FAcces)
        return FAcces->EstPartage(ATableau);
    return FOperations->EstPartage && FOperations->EstPartage(ATableau);
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::CreerConteneur(const QString& ANom)
{
    return CreerConteneurTableau<TConteneurParametreTableauDynamique>(ANom);
}

void TSerialisateurParametreTableauDynamique::Relacher(void* AValeur, bool ALiberer)
{
    // Bytes hold nothing of their own to release.
    if (ALiberer && FAcces != cv_detail::AccesOctets() && !TableauPartage(AValeur)) {
        const Integer nombre = LongueurTableau(AValeur);
        for (Integer i = 0; i < nombre; ++i)
            Element()->ViderValeur(ElementTableau(AValeur, i), true);
    }
    AllouerTableau(AValeur, 0);
}

void TSerialisateurParametreTableauDynamique::CopierValeur(const void* ASource, void* ADestination, bool ALiberer)
{
    if (ASource == ADestination)
        return;
    VerifierAccessible();
    // Holding the source first keeps an array that both share from being
    // taken for the destination's last reference.
    if (ALiberer && !TableauPartage(ADestination))
        Relacher(ADestination, true);
    if (FForme.Copier)
        FForme.Copier(ADestination, ASource);
    else
        std::memcpy(ADestination, ASource, FForme.Taille);
}

void TSerialisateurParametreTableauDynamique::ViderValeur(void* AValeur, bool ALiberer)
{
    // Without access no value was ever stored: nothing to clear.
    if (Accessible())
        Relacher(AValeur, ALiberer);
}

namespace {

// A byte array through the plain binary formatter: its bytes one after the
// other are the bytes themselves, written and read at once rather than one
// element at a time (packets of streams are such arrays).
bool OctetsDirects(const TAccesTableauDynamique* AAcces, IFormatter* AFormateur)
{
    if (AAcces != cv_detail::AccesOctets())
        return false;
    const TObject* formateur = ObjetDe(AFormateur);
    return formateur && formateur->ClassType() == TBinaryFormatter::Classe();
}

} // namespace

void TSerialisateurParametreTableauDynamique::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                               TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    if (OctetsDirects(FAcces, AFormateur)) {
        const QByteArray& octets = *static_cast<const QByteArray*>(AConteneur->FAdresseValeur);
        if (octets.size() > std::numeric_limits<Integer>::max())
            throw EWriteError();
        AFormateur->EcrireEntier(Integer(octets.size()));
        if (!octets.isEmpty())
            AFormateur->EcrireOctets(octets.constData(), Integer(octets.size()));
        return;
    }
    const void* tableau = AConteneur->FAdresseValeur;
    TConteneurParametre* element = ConteneurElement(AConteneur);
    const Integer nombre = LongueurTableau(tableau);
    AFormateur->EcrireEntier(nombre);
    for (Integer i = 0; i < nombre; ++i) {
        Element()->CopierValeur(ElementTableauConst(tableau, i), element->FAdresseValeur, false);
        Element()->SerialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
    }
}

void TSerialisateurParametreTableauDynamique::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                 TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    void* tableau = AConteneur->FAdresseValeur;
    Relacher(tableau, false);
    Integer nombre = 0;
    if (AFormateur->LireEntier(nombre) < 0)
        return;
    // An element of no stored size still costs memory here: count it as one byte.
    VerifierLongueurTableau(AFormateur, Int64(nombre) * std::max<Int64>(TailleElement(), 1));
    if (OctetsDirects(FAcces, AFormateur) && nombre > 0) {
        QByteArray& octets = *static_cast<QByteArray*>(tableau);
        octets.resize(nombre);
        if (AFormateur->LireOctets(octets.data(), nombre) < 0)
            octets.clear();
        return;
    }
    AllouerTableau(tableau, nombre);
    TConteneurParametre* element = ConteneurElement(AConteneur);
    for (Integer i = 0; i < nombre; ++i) {
        Element()->DeserialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
        Element()->CopierValeur(element->FAdresseValeur, ElementTableau(tableau, i), false);
    }
}

// Open arrays

TSerialisateurParametreTableauOuvert::TSerialisateurParametreTableauOuvert()
{
    FForme = FormeDe<TypeTableauOuvert>();
}

TSerialisateurParametreTableauOuvert::TSerialisateurParametreTableauOuvert(const Ref<ISerialisateurParametre>& AElement)
    : TSerialisateurParametreTableauOuvert()
{
    DefinirSerialisateurElement(AElement);
}

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(const QString& ANom)
{
    return CreerConteneurTableau<TConteneurParametreTableauOuvert>(ANom);
}

void TSerialisateurParametreTableauOuvert::CopierValeur(const void* ASource, void* ADestination, bool)
{
    *static_cast<TypeTableauOuvert*>(ADestination) = *static_cast<const TypeTableauOuvert*>(ASource);
}

void TSerialisateurParametreTableauOuvert::ViderValeur(void* AValeur, bool ALiberer)
{
    if (!ALiberer)
        return;
    const TypeTableauOuvert& tableau = *static_cast<const TypeTableauOuvert*>(AValeur);
    const std::size_t pas = TailleMemoireElement();
    for (Integer i = 0; i <= tableau.DernierIndice; ++i)
        Element()->ViderValeur(Decaler(tableau.Elements, pas * std::size_t(i)), true);
}

void TSerialisateurParametreTableauOuvert::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                            TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    const TypeTableauOuvert& tableau = *static_cast<const TypeTableauOuvert*>(AConteneur->FAdresseValeur);
    TConteneurParametre* element = ConteneurElement(AConteneur);
    const std::size_t pas = TailleMemoireElement();
    AFormateur->EcrireEntier(tableau.DernierIndice);
    for (Integer i = 0; i <= tableau.DernierIndice; ++i) {
        Element()->CopierValeur(Decaler(tableau.Elements, pas * std::size_t(i)), element->FAdresseValeur, false);
        Element()->SerialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
    }
}

void TSerialisateurParametreTableauOuvert::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    auto* conteneur = static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
    Integer dernier = -1;
    if (AFormateur->LireEntier(dernier) < 0)
        return;
    const Int64 nombre = Int64(dernier) + 1;
    VerifierLongueurTableau(AFormateur, nombre * std::max<Int64>(TailleElement(), 1));
    auto stockage = std::make_unique<TStockageElements>(Element()->Serialisateur, Integer(nombre));
    TConteneurParametre* element = ConteneurElement(AConteneur);
    for (Integer i = 0; i < Integer(nombre); ++i) {
        Element()->DeserialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
        Element()->CopierValeur(element->FAdresseValeur, stockage->Element(i), false);
    }
    TypeTableauOuvert& tableau = *static_cast<TypeTableauOuvert*>(AConteneur->FAdresseValeur);
    tableau.Elements = stockage->Donnees();
    tableau.DernierIndice = dernier;
    conteneur->FStockage = std::move(stockage);
}

// Fixed-size arrays

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(Integer ANombreElements,
                                                                                   const Ref<ISerialisateurParametre>& AElement)
    : NombreElements(ANombreElements)
{
    DefinirSerialisateurElement(AElement);
}

Integer TSerialisateurParametreTableauTailleFixe::GetTaille()
{
    return NombreElements * TailleElement();
}

Integer TSerialisateurParametreTableauTailleFixe::GetAlignement()
{
    return Element()->GetAlignement();
}

std::size_t TSerialisateurParametreTableauTailleFixe::GetTailleMemoire()
{
    return std::size_t(std::max(NombreElements, 0)) * TailleMemoireElement();
}

std::size_t TSerialisateurParametreTableauTailleFixe::GetAlignementMemoire()
{
    return Element()->Serialisateur ? Element()->Serialisateur->GetAlignementMemoire() : 1;
}

void* TSerialisateurParametreTableauTailleFixe::AdresseElement(void* AValeur, Integer AIndice)
{
    return Decaler(AValeur, TailleMemoireElement() * std::size_t(AIndice));
}

void TSerialisateurParametreTableauTailleFixe::ConstruireValeur(void* AValeur)
{
    if (!Element()->Serialisateur)
        return;
    for (Integer i = 0; i < NombreElements; ++i)
        Element()->Serialisateur->ConstruireValeur(AdresseElement(AValeur, i));
}

void TSerialisateurParametreTableauTailleFixe::DetruireValeur(void* AValeur)
{
    if (!Element()->Serialisateur)
        return;
    for (Integer i = NombreElements; i > 0; --i)
        Element()->Serialisateur->DetruireValeur(AdresseElement(AValeur, i - 1));
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::CreerConteneur(const QString& ANom)
{
    return CreerConteneurTableau<TConteneurParametreTableauTailleFixe>(ANom);
}

void TSerialisateurParametreTableauTailleFixe::CopierValeur(const void* ASource, void* ADestination, bool ALiberer)
{
    if (ASource == ADestination)
        return;
    for (Integer i = 0; i < NombreElements; ++i)
        Element()->CopierValeur(AdresseElement(const_cast<void*>(ASource), i), AdresseElement(ADestination, i), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::ViderValeur(void* AValeur, bool ALiberer)
{
    for (Integer i = 0; i < NombreElements; ++i)
        Element()->ViderValeur(AdresseElement(AValeur, i), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    TConteneurParametre* element = ConteneurElement(AConteneur);
    for (Integer i = 0; i < NombreElements; ++i) {
        Element()->CopierValeur(AdresseElement(AConteneur->FAdresseValeur, i), element->FAdresseValeur, false);
        Element()->SerialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
    }
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                  TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    TConteneurParametre* element = ConteneurElement(AConteneur);
    for (Integer i = 0; i < NombreElements; ++i) {
        Element()->DeserialiserValeur(element, AFormateur, AFormat, AContenuSeulement);
        Element()->CopierValeur(element->FAdresseValeur, AdresseElement(AConteneur->FAdresseValeur, i), false);
    }
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(NombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    Integer nombre = 0;
    AFormateur->LireEntier(nombre);
    // The stored size of the whole array must stay a 32-bit count.
    if (nombre < 0 || Int64(nombre) * std::max<Int64>(TailleElement(), 1) > MaxInt)
        throw EReadError();
    NombreElements = nombre;
}

void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::SerialiserPourTrace(AFormateur, AFormat);
    ElementTrace(AFormateur, QStringLiteral("NombreElements"), [&] { AFormateur->EcrireEntier(NombreElements); });
}
