#include "core/serialization/Proprietes.h"
#include "compat/rtl/SysUtils.h"

#include "core/text/Chaines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

using TypeValeurProp = TProprietes::TypeValeurProp;
using TValeurProp = TProprietes::TValeurProp;

namespace {

[[noreturn]] void LeverTypeMismatch(TProprietes::TypeTypeProp AAttendu, TProprietes::TypeTypeProp ATrouve)
{
    throw EExceptionProprieteTypeMismatch(RS_Proprietes::STypeMismatch, {int(AAttendu), int(ATrouve)});
}

void VerifierType(const TypeValeurProp& AValeur, TProprietes::TypeTypeProp AAttendu)
{
    if (AValeur.TypeProp != AAttendu)
        LeverTypeMismatch(AAttendu, AValeur.TypeProp);
}

// Splits a path at its first dot. A trailing dot addresses the entry before it.
void Decouper(const QString& APath, QString& ANom, QString& AReste)
{
    if (APath.startsWith(u'.'))
        throw EExceptionProprietePathInvalide(RS_Proprietes::SSeparateurMalPlace, {QStringLiteral("."), APath});
    const qsizetype point = APath.indexOf(u'.');
    if (point < 0) {
        ANom = APath;
        AReste.clear();
    } else {
        ANom = APath.left(point);
        AReste = APath.mid(point + 1);
    }
}

QString NomElement(Integer AIndex)
{
    return QStringLiteral("_%1").arg(AIndex, 5, 10, QChar(u'0'));
}

// An array as a sub-list of its elements, named by their positions.
template <class C>
TProprietes* ListeElements(const C& AValeurs)
{
    auto* liste = Nouveau<TProprietes>();
    for (Integer i = 0; i < AValeurs.size(); ++i)
        liste->Ajouter(NomElement(i), TypeValeurProp(AValeurs[i]));
    return liste;
}

// The value of a holder, handed over with its payload; the holder is freed.
TypeValeurProp Reprendre(TValeurProp* AValeur)
{
    TypeValeurProp r = AValeur->FValeur;
    r.SeraFinalise = false;
    AValeur->FValeur = TypeValeurProp();
    Liberer(AValeur);
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// TypeValeurProp

TypeValeurProp::TypeValeurProp(Integer AValeur) : TypeValeurProp()
{
    TypeProp = tvInteger;
    VInteger = AValeur;
}

TypeValeurProp::TypeValeurProp(Cardinal AValeur) : TypeValeurProp()
{
    TypeProp = tvCardinal;
    VCardinal = AValeur;
}

TypeValeurProp::TypeValeurProp(Int64 AValeur) : TypeValeurProp()
{
    TypeProp = tvInt64;
    VInt64 = AValeur;
}

TypeValeurProp::TypeValeurProp(double AValeur) : TypeValeurProp()
{
    TypeProp = tvDouble;
    VDouble = AValeur;
}

TypeValeurProp::TypeValeurProp(TDateTime AValeur) : TypeValeurProp()
{
    TypeProp = tvTDateTime;
    VTDateTime = AValeur.Valeur();
}

TypeValeurProp::TypeValeurProp(const QString& AValeur) : TypeValeurProp()
{
    TypeProp = tvString;
    VString = AValeur.toUtf8();
}

TypeValeurProp::TypeValeurProp(bool AValeur) : TypeValeurProp()
{
    TypeProp = tvBoolean;
    VBoolean = AValeur ? 1 : 0;
}

TypeValeurProp::TypeValeurProp(TProprietes* AValeur) : TypeValeurProp()
{
    TypeProp = tvProprietes;
    VProprietes = AValeur;
}

TypeValeurProp TypeValeurProp::DeSet(const TypeByteSet& AValeur)
{
    TypeValeurProp v;
    v.TypeProp = tvSet;
    std::memcpy(v.VSet, AValeur.Octets(), sizeof v.VSet);
    return v;
}

TypeValeurProp TypeValeurProp::DeBlob(const QByteArray& AOctets)
{
    TypeValeurProp v;
    v.TypeProp = tvBlob;
    v.VBlob = AOctets;
    return v;
}

Integer TypeValeurProp::AsInteger() const
{
    VerifierType(*this, tvInteger);
    return VInteger;
}

Cardinal TypeValeurProp::AsCardinal() const
{
    VerifierType(*this, tvCardinal);
    return VCardinal;
}

Int64 TypeValeurProp::AsInt64() const
{
    VerifierType(*this, tvInt64);
    return VInt64;
}

double TypeValeurProp::AsDouble() const
{
    VerifierType(*this, tvDouble);
    return VDouble;
}

TDateTime TypeValeurProp::AsDateTime() const
{
    VerifierType(*this, tvTDateTime);
    return TDateTime(VTDateTime);
}

QString TypeValeurProp::AsString() const
{
    VerifierType(*this, tvString);
    return DepuisUtf8(VString);
}

bool TypeValeurProp::AsBoolean() const
{
    VerifierType(*this, tvBoolean);
    return VBoolean != 0;
}

TProprietes* TypeValeurProp::AsProprietes() const
{
    VerifierType(*this, tvProprietes);
    return VProprietes;
}

TIntegerDynArray TypeValeurProp::AsIntegers() const
{
    VerifierType(*this, tvProprietes);
    TIntegerDynArray r;
    if (!VProprietes)
        return r;
    for (const auto& entree : VProprietes->FProps)
        r.append(entree.Valeur->FValeur.VInteger);
    return r;
}

TStringDynArray TypeValeurProp::AsStrings() const
{
    VerifierType(*this, tvProprietes);
    TStringDynArray r;
    if (!VProprietes)
        return r;
    for (const auto& entree : VProprietes->FProps)
        r.append(DepuisUtf8(entree.Valeur->FValeur.VString));
    return r;
}

TProprietes::TypeByteSet TypeValeurProp::AsSet() const
{
    VerifierType(*this, tvSet);
    TypeByteSet s;
    std::memcpy(s.Octets(), VSet, sizeof VSet);
    return s;
}

QByteArray TypeValeurProp::AsBlob() const
{
    VerifierType(*this, tvBlob);
    return VBlob;
}

void TypeValeurProp::Finaliser()
{
    if (TypeProp == tvProprietes) {
        TProprietes* p = VProprietes;
        VProprietes = nullptr;
        Liberer(p);
    } else if (TypeProp == tvBlob) {
        VBlob.clear();
    }
}

bool TypeValeurProp::Egales(const TypeValeurProp& A, const TypeValeurProp& B)
{
    if (A.TypeProp != B.TypeProp)
        return false;
    switch (A.TypeProp) {
    case tvInteger:
    case tvCardinal: return A.VCardinal == B.VCardinal;
    case tvInt64: return A.VInt64 == B.VInt64;
    case tvProprietes: return A.VProprietes == B.VProprietes;
    case tvDouble: {
        // Identical bits are one value, a NaN (a special grade's payload) included.
        if (std::memcmp(&A.VDouble, &B.VDouble, sizeof A.VDouble) == 0)
            return true;
        const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(A.VDouble), std::fabs(B.VDouble)));
        return std::fabs(A.VDouble - B.VDouble) <= tolerance;
    }
    case tvString:
        return ComparerTextes(DepuisUtf8(A.VString), DepuisUtf8(B.VString), 0) == 0;
    case tvBoolean:
        // A stream may hold a byte of 2 for true: it is kept, and is true.
        return (A.VBoolean != 0) == (B.VBoolean != 0);
    case tvSet: return std::memcmp(A.VSet, B.VSet, sizeof A.VSet) == 0;
    case tvBlob: return A.VBlob == B.VBlob;
    case tvTDateTime:
        return A.VTDateTime == B.VTDateTime || std::memcmp(&A.VTDateTime, &B.VTDateTime, sizeof A.VTDateTime) == 0;
    }
    return false;
}

bool operator==(TypeValeurProp A, TypeValeurProp B)
{
    const bool egales = TypeValeurProp::Egales(A, B);
    // One sub-list carried by both operands is released once.
    if (A.TypeProp == TProprietes::tvProprietes && B.TypeProp == TProprietes::tvProprietes && A.VProprietes == B.VProprietes
        && !A.SeraFinalise && !B.SeraFinalise)
        B.VProprietes = nullptr;
    A.LibererSiFrais();
    B.LibererSiFrais();
    return egales;
}

// ---------------------------------------------------------------------------
// TValeurProp

TValeurProp::TValeurProp(const TypeValeurProp& AValeur) : FValeur(AValeur)
{
    if (AValeur.SeraFinalise && AValeur.TypeProp == TProprietes::tvProprietes && AValeur.VProprietes)
        FValeur.VProprietes = AValeur.VProprietes->CreerCopie();
    // A blob's bytes are copied on their first change (shared storage).
    FValeur.SeraFinalise = true;
}

TValeurProp::~TValeurProp()
{
    FValeur.Finaliser();
}

TValeurProp* TValeurProp::CreateIntegers(const TIntegerDynArray& AValeurs)
{
    return Nouveau<TValeurProp>(TypeValeurProp(ListeElements(AValeurs)));
}

TValeurProp* TValeurProp::CreateStrings(const TStringDynArray& AValeurs)
{
    return Nouveau<TValeurProp>(TypeValeurProp(ListeElements(AValeurs)));
}

TValeurProp* TValeurProp::CreateSet(Integer ATaille, const void* ASet)
{
    TypeValeurProp v;
    v.TypeProp = TProprietes::tvSet;
    const Integer taille = std::clamp<Integer>(ATaille, 0, Integer(sizeof v.VSet));
    if (ASet && taille > 0)
        std::memcpy(v.VSet, ASet, std::size_t(taille));
    return Nouveau<TValeurProp>(v);
}

TValeurProp* TValeurProp::CreateBlob(const void* ABuffer, Integer ATaille)
{
    if (!ABuffer || ATaille <= 0)
        return CreateBlobVide();
    return Nouveau<TValeurProp>(TypeValeurProp::DeBlob(QByteArray(static_cast<const char*>(ABuffer), ATaille)));
}

TValeurProp* TValeurProp::CreateBlobVide()
{
    return Nouveau<TValeurProp>(TypeValeurProp::DeBlob(QByteArray()));
}

// ---------------------------------------------------------------------------
// TEnumerateurProprietes

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, const QString& APrefixe)
    : Props(AProps), Prefixe(APrefixe)
{
}

bool TProprietes::TEnumerateurProprietes::MoveNext()
{
    if (Fils) {
        if (Fils->MoveNext())
            return true;
        Fils.reset();
    }
    while (++Indice < Props->NbProprietes()) {
        const TEntree& entree = Props->FProps[Indice];
        const TypeValeurProp& valeur = entree.Valeur->FValeur;
        if (valeur.TypeProp != tvProprietes)
            return true;
        if (!valeur.VProprietes)
            continue;
        const QString prefixe = Prefixe.isEmpty() ? entree.Nom : Prefixe + u'.' + entree.Nom;
        Fils = std::make_unique<TEnumerateurProprietes>(valeur.VProprietes, prefixe);
        if (Fils->MoveNext())
            return true;
        Fils.reset();
    }
    return false;
}

TProprietes::TypeCoupleEnumere TProprietes::TEnumerateurProprietes::GetCurrent() const
{
    if (Fils)
        return Fils->GetCurrent();
    const TEntree& entree = Props->FProps[Indice];
    return TypeCoupleEnumere{Prefixe.isEmpty() ? entree.Nom : Prefixe + u'.' + entree.Nom, entree.Valeur->FValeur};
}

// ---------------------------------------------------------------------------
// TProprietes

TProprietes::~TProprietes()
{
    Vider();
}

bool TProprietes::Chercher(const QString& ANom, Integer& AIndex) const
{
    Integer bas = 0;
    Integer haut = Integer(FProps.size()) - 1;
    while (bas <= haut) {
        const Integer milieu = (bas + haut) / 2;
        const Integer c = ComparerTextes(FProps[milieu].Nom, ANom, NORM_IGNORECASE);
        if (c < 0) {
            bas = milieu + 1;
        } else if (c > 0) {
            haut = milieu - 1;
        } else {
            AIndex = milieu;
            return true;
        }
    }
    AIndex = bas;
    return false;
}

void TProprietes::Stocker(const QString& APath, TypeValeurProp AValeur, bool ARemplacer)
{
    QString nom;
    QString reste;
    try {
        Decouper(APath, nom, reste);
    } catch (...) {
        AValeur.LibererSiFrais();
        throw;
    }
    Integer index = 0;
    const bool trouve = Chercher(nom, index);
    if (reste.isEmpty()) {
        if (trouve && ARemplacer) {
            TValeurProp* ancien = FProps[index].Valeur;
            // The sub-list it already holds, given again: nothing to do.
            if (ancien->FValeur.TypeProp == tvProprietes && AValeur.TypeProp == tvProprietes
                && ancien->FValeur.VProprietes == AValeur.VProprietes)
                return;
            FProps[index].Valeur = Nouveau<TValeurProp>(AValeur);
            Liberer(ancien);
            return;
        }
        if (trouve) {
            AValeur.LibererSiFrais();
            throw EStringListError(RS_Proprietes::SDuplicateString);
        }
        FProps.insert(index, TEntree{nom, Nouveau<TValeurProp>(AValeur)});
        return;
    }
    TProprietes* sousListe;
    if (trouve) {
        const TypeValeurProp& existant = FProps[index].Valeur->FValeur;
        if (existant.TypeProp != tvProprietes) {
            AValeur.LibererSiFrais();
            throw EExceptionProprietePathInvalide(RS_Proprietes::SPathInvalideStockage, {int(existant.TypeProp), int(tvProprietes)});
        }
        sousListe = existant.VProprietes;
    } else {
        sousListe = Nouveau<TProprietes>();
        FProps.insert(index, TEntree{nom, Nouveau<TValeurProp>(TypeValeurProp(sousListe))});
    }
    sousListe->Stocker(reste, AValeur, ARemplacer);
}

TValeurProp* TProprietes::Trouver(const QString& APath, bool AStricte) const
{
    QString nom;
    QString reste;
    Decouper(APath, nom, reste);
    Integer index = 0;
    if (!Chercher(nom, index))
        return nullptr;
    TValeurProp* valeur = FProps[index].Valeur;
    if (reste.isEmpty())
        return valeur;
    if (valeur->FValeur.TypeProp != tvProprietes || !valeur->FValeur.VProprietes) {
        if (AStricte)
            throw EExceptionProprietePathInvalide(RS_Proprietes::SPathInvalideLecture,
                                                  {int(valeur->FValeur.TypeProp), int(tvProprietes)});
        return nullptr;
    }
    return valeur->FValeur.VProprietes->Trouver(reste, AStricte);
}

void TProprietes::Ajouter(const QString& APath, TypeValeurProp AValeur)
{
    Stocker(APath, AValeur, false);
}

void TProprietes::AjouterIntegers(const QString& APath, const TIntegerDynArray& AValeurs)
{
    Stocker(APath, Reprendre(TValeurProp::CreateIntegers(AValeurs)), false);
}

void TProprietes::AjouterStrings(const QString& APath, const TStringDynArray& AValeurs)
{
    Stocker(APath, Reprendre(TValeurProp::CreateStrings(AValeurs)), false);
}

void TProprietes::AjouterSet(const QString& APath, const void* ASet, Integer ATaille)
{
    Stocker(APath, Reprendre(TValeurProp::CreateSet(ATaille, ASet)), false);
}

void TProprietes::Affecter(const QString& APath, TypeValeurProp AValeur)
{
    Stocker(APath, AValeur, true);
}

void TProprietes::AffecterIntegers(const QString& APath, const TIntegerDynArray& AValeurs)
{
    Stocker(APath, Reprendre(TValeurProp::CreateIntegers(AValeurs)), true);
}

void TProprietes::AffecterStrings(const QString& APath, const TStringDynArray& AValeurs)
{
    Stocker(APath, Reprendre(TValeurProp::CreateStrings(AValeurs)), true);
}

void TProprietes::AffecterSet(const QString& APath, const void* ASet, Integer ATaille)
{
    Stocker(APath, Reprendre(TValeurProp::CreateSet(ATaille, ASet)), true);
}

template <class T>
T TProprietes::Lire(const QString& APath, const T& ADefaut, T (TypeValeurProp::*AConversion)() const) const
{
    const TValeurProp* v = Trouver(APath, true);
    return v ? (v->FValeur.*AConversion)() : ADefaut;
}

Integer TProprietes::Get(const QString& APath, Integer ADefaut) const
{
    return Lire(APath, ADefaut, &TypeValeurProp::AsInteger);
}

Cardinal TProprietes::Get(const QString& APath, Cardinal ADefaut) const
{
    return Lire(APath, ADefaut, &TypeValeurProp::AsCardinal);
}

TDateTime TProprietes::Get(const QString& APath, TDateTime ADefaut) const
{
    return Lire(APath, ADefaut, &TypeValeurProp::AsDateTime);
}

QString TProprietes::Get(const QString& APath, const QString& ADefaut) const
{
    return Lire(APath, ADefaut, &TypeValeurProp::AsString);
}

bool TProprietes::Get(const QString& APath, bool ADefaut) const
{
    return Lire(APath, ADefaut, &TypeValeurProp::AsBoolean);
}

TProprietes* TProprietes::Get(const QString& APath, TProprietes* ADefaut) const
{
    return Lire(APath, ADefaut, &TypeValeurProp::AsProprietes);
}

TIntegerDynArray TProprietes::GetIntegers(const QString& APath, const TIntegerDynArray& ADefaut) const
{
    return Lire(APath, ADefaut, &TypeValeurProp::AsIntegers);
}

TStringDynArray TProprietes::GetStrings(const QString& APath, const TStringDynArray& ADefaut) const
{
    return Lire(APath, ADefaut, &TypeValeurProp::AsStrings);
}

bool TProprietes::GetSet(const QString& APath, void* ASet, Integer ATaille) const
{
    const TValeurProp* v = Trouver(APath, true);
    if (!v)
        return false;
    VerifierType(v->FValeur, tvSet);
    const Integer taille = std::clamp<Integer>(ATaille, 0, Integer(sizeof v->FValeur.VSet));
    if (ASet && taille > 0)
        std::memcpy(ASet, v->FValeur.VSet, std::size_t(taille));
    return true;
}

QByteArray TProprietes::GetBlob(const QString& APath) const
{
    return Lire(APath, QByteArray(), &TypeValeurProp::AsBlob);
}

TypeValeurProp TProprietes::GetAvecException(const QString& APath) const
{
    const TValeurProp* v = Trouver(APath, true);
    if (!v)
        throw EExceptionProprieteInexistante(RS_Proprietes::SProprieteNonTrouvee, {APath});
    return v->FValeur;
}

bool TProprietes::ProprieteExiste(const QString& APath) const
{
    return Trouver(APath, false) != nullptr;
}

void TProprietes::GetPropNumero(Integer ANumero, QString& ANom, TypeValeurProp& AValeur) const
{
    if (ANumero < 0 || ANumero >= NbProprietes())
        throw EExceptionProprieteInexistante(RS_Proprietes::SIndexHorsLimites, {ANumero});
    ANom = FProps[ANumero].Nom;
    AValeur = FProps[ANumero].Valeur->FValeur;
}

template <class T>
void TProprietes::LierValeur(const QString& APath, T& AVariable, TypeSensLiaison ASens, T (TypeValeurProp::*AConversion)() const)
{
    if (ASens == sEcrire)
        Ajouter(APath, TypeValeurProp(AVariable));
    else if (const TValeurProp* v = Trouver(APath, false))
        AVariable = (v->FValeur.*AConversion)();
}

void TProprietes::Lier(const QString& APath, Integer& AVariable, TypeSensLiaison ASens)
{
    LierValeur(APath, AVariable, ASens, &TypeValeurProp::AsInteger);
}

void TProprietes::Lier(const QString& APath, Cardinal& AVariable, TypeSensLiaison ASens)
{
    LierValeur(APath, AVariable, ASens, &TypeValeurProp::AsCardinal);
}

void TProprietes::Lier(const QString& APath, Int64& AVariable, TypeSensLiaison ASens)
{
    LierValeur(APath, AVariable, ASens, &TypeValeurProp::AsInt64);
}

void TProprietes::Lier(const QString& APath, double& AVariable, TypeSensLiaison ASens)
{
    LierValeur(APath, AVariable, ASens, &TypeValeurProp::AsDouble);
}

void TProprietes::Lier(const QString& APath, TDateTime& AVariable, TypeSensLiaison ASens)
{
    LierValeur(APath, AVariable, ASens, &TypeValeurProp::AsDateTime);
}

void TProprietes::Lier(const QString& APath, QString& AVariable, TypeSensLiaison ASens)
{
    LierValeur(APath, AVariable, ASens, &TypeValeurProp::AsString);
}

void TProprietes::Lier(const QString& APath, bool& AVariable, TypeSensLiaison ASens)
{
    LierValeur(APath, AVariable, ASens, &TypeValeurProp::AsBoolean);
}

void TProprietes::LierEnum(const QString& APath, Byte& AVariable, TypeSensLiaison ASens)
{
    if (ASens == sEcrire)
        Ajouter(APath, TypeValeurProp(Integer(AVariable)));
    else if (const TValeurProp* v = Trouver(APath, false))
        AVariable = v->FValeur.VSet[0];
}

void TProprietes::LierSet(const QString& APath, void* ASet, Integer ATaille, TypeSensLiaison ASens)
{
    if (ASens == sEcrire)
        AjouterSet(APath, ASet, ATaille);
    else if (Trouver(APath, false))
        GetSet(APath, ASet, ATaille);
}

void TProprietes::Vider()
{
    const QList<TEntree> entrees = std::exchange(FProps, {});
    for (const TEntree& e : entrees)
        Liberer(e.Valeur);
}

bool TProprietes::Supprimer(const QString& APath, bool ASupprimerVides)
{
    QString nom;
    QString reste;
    Decouper(APath, nom, reste);
    Integer index = 0;
    if (!Chercher(nom, index))
        return false;
    TValeurProp* valeur = FProps[index].Valeur;
    if (reste.isEmpty()) {
        FProps.removeAt(index);
        Liberer(valeur);
        return true;
    }
    if (valeur->FValeur.TypeProp != tvProprietes || !valeur->FValeur.VProprietes)
        return false;
    TProprietes* sousListe = valeur->FValeur.VProprietes;
    const bool supprime = sousListe->Supprimer(reste, ASupprimerVides);
    if (supprime && ASupprimerVides && sousListe->NbProprietes() == 0) {
        FProps.removeAt(index);
        Liberer(valeur);
    }
    return supprime;
}

TProprietes* TProprietes::DetacherSousPropriete(const QString& APath)
{
    QString nom;
    QString reste;
    Decouper(APath, nom, reste);
    Integer index = 0;
    if (!Chercher(nom, index))
        return nullptr;
    TValeurProp* valeur = FProps[index].Valeur;
    if (!reste.isEmpty()) {
        if (valeur->FValeur.TypeProp != tvProprietes || !valeur->FValeur.VProprietes)
            throw EExceptionProprietePathInvalide(RS_Proprietes::SPathInvalideLecture,
                                                  {int(valeur->FValeur.TypeProp), int(tvProprietes)});
        return valeur->FValeur.VProprietes->DetacherSousPropriete(reste);
    }
    VerifierType(valeur->FValeur, tvProprietes);
    TProprietes* sousListe = std::exchange(valeur->FValeur.VProprietes, nullptr);
    FProps.removeAt(index);
    Liberer(valeur);
    return sousListe;
}

TProprietes* TProprietes::CreerCopie() const
{
    auto* copie = Nouveau<TProprietes>();
    copie->FProps.reserve(FProps.size());
    for (const TEntree& e : FProps) {
        // A view: the sub-list is copied deeply, the blob's bytes shared
        // until one side changes them.
        copie->FProps.append(TEntree{e.Nom, Nouveau<TValeurProp>(e.Valeur->FValeur)});
    }
    return copie;
}

void TProprietes::Copy(const TProprietes* ASource)
{
    if (ASource == this)
        return;
    Vider();
    if (!ASource)
        return;
    for (const TypeCoupleEnumere& c : ASource->GetEnumerator())
        Affecter(c.PathProp, c.ValeurProp);
}

void TProprietes::Update(TProprietes* ASource, bool APurgerSource)
{
    if (!ASource || ASource == this)
        return;
    // The paths first: a value taken from the source may change the shape
    // of this tree.
    QStringList chemins;
    for (const TypeCoupleEnumere& c : GetEnumerator())
        chemins.append(c.PathProp);
    for (const QString& chemin : chemins) {
        if (!ASource->ProprieteExiste(chemin))
            continue;
        Affecter(chemin, ASource->GetAvecException(chemin));
        if (APurgerSource)
            ASource->Supprimer(chemin, true);
    }
}

// ---------------------------------------------------------------------------
// TSauvegardeur

Integer TSauvegardeur::LireAvec(TSauvegardeur* ASauvegardeur, TProprietes* AProps)
{
    Integer inconnus = 0;
    try {
        inconnus = ASauvegardeur->Lire(AProps);
    } catch (...) {
        Liberer(ASauvegardeur);
        throw;
    }
    Liberer(ASauvegardeur);
    return inconnus;
}

void TSauvegardeur::EcrireAvec(TSauvegardeur* ASauvegardeur, TProprietes* AProps)
{
    try {
        ASauvegardeur->Ecrire(AProps);
    } catch (...) {
        Liberer(ASauvegardeur);
        throw;
    }
    Liberer(ASauvegardeur);
}
