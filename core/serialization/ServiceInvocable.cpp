#include "core/serialization/ServiceInvocable.h"

#include "core/serialization/ParametresSerialisation.h"

#include "core/text/Chaines.h"
#include "compat/nls/Nls.h"

namespace {

const TypeModesParametre ModesEntreeParReference{TypeModeParametre::mpEntrant, TypeModeParametre::mpParReference};
const TypeModesParametre ModesSortieParReference{TypeModeParametre::mpSortant, TypeModeParametre::mpParReference};
const TypeModesParametre ModesEntreeSortie{TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant};

// Names of operations, parameters and fields are found without regard to
// case, under the user's locale.
bool NomsEgaux(const QString& a, const QString& b)
{
    return ComparerTextes(a, b, NORM_IGNORECASE) == 0;
}

// Writes AEcrire inside an element named ANom.
template <class F>
void ElementTrace(IFormatter* AFormateur, const QString& ANom, F AEcrire)
{
    AFormateur->DebutEcritureStructure(ANom);
    AEcrire();
    AFormateur->FinEcritureStructure();
}

// A set of modes as trace elements: one "Mode" per set bit.
void TracerModes(IFormatter* AFormateur, const QString& ANom, const TypeModesParametre& AModes)
{
    ElementTrace(AFormateur, ANom, [&] {
        const Byte octet = AModes.Octets()[0];
        for (int bit = 0; bit < 8; ++bit) {
            if (!(octet & (1u << bit)))
                continue;
            const Byte mode = Byte(bit);
            ElementTrace(AFormateur, QStringLiteral("Mode"), [&] {
                AFormateur->GetMethodesParametrees()->EcrireValeur(&mode, TypeInfo<TypeModeParametre>());
            });
        }
    });
}

TypeModesParametre ModesDeOctet(Byte AOctet)
{
    TypeModesParametre modes;
    modes.Octets()[0] = AOctet;
    return modes;
}

} // namespace

TypeModesParametre ModesDeDrapeaux(const TypeDrapeauxParametre& ADrapeaux, bool AEstFlottant)
{
    using enum TypeDrapeauParametre;
    if (ADrapeaux.EstVide())
        return {TypeModeParametre::mpEntrant};
    if (ADrapeaux == TypeDrapeauxParametre{pfAddress})
        return ModesEntreeSortie;
    if (ADrapeaux.Contient(pfVar))
        return {TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant, TypeModeParametre::mpParReference};
    if (ADrapeaux.Contient(pfConst)) {
        if (ADrapeaux.Contient(pfArray) || AEstFlottant)
            return {TypeModeParametre::mpEntrant};
        return ModesEntreeParReference;
    }
    if (ADrapeaux.Contient(pfOut))
        return ModesSortieParReference;
    return {};
}

// ---------------------------------------------------------------------------
// TInfoParametreServiceInvocable

bool TInfoParametreServiceInvocable::EstEntrantSortant() const
{
    return Modes == ModesEntreeSortie;
}

ISerialisateurParametre* TInfoParametreServiceInvocable::SerialisateurRequis() const
{
    if (!Serialisateur)
        throw EInvalidOpException(RS_ParametresSerialisation::SSansSerialisateur, {Nom});
    return Serialisateur.Get();
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneur()
{
    return SerialisateurRequis()->CreerConteneur(Nom);
}

void TInfoParametreServiceInvocable::CopierValeur(const void* ASource, void* ADestination, bool ALiberer)
{
    SerialisateurRequis()->CopierValeur(ASource, ADestination, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ViderValeur(void* AValeur, bool ALiberer)
{
    SerialisateurRequis()->ViderValeur(AValeur, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer)
{
    SerialisateurRequis()->LibererConteneur(AConteneur, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                      TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    SerialisateurRequis()->SerialiserValeur(AConteneur, AFormateur, AFormat, AContenuSeulement);
}

void TInfoParametreServiceInvocable::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                        TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    SerialisateurRequis()->DeserialiserValeur(AConteneur, AFormateur, AFormat, AContenuSeulement);
}

Integer TInfoParametreServiceInvocable::GetTaille() const
{
    return Serialisateur ? Serialisateur->GetTaille() : 0;
}

Integer TInfoParametreServiceInvocable::GetAlignement() const
{
    return Serialisateur ? Serialisateur->GetAlignement() : 0;
}

bool TInfoParametreServiceInvocable::EstGere() const
{
    return Serialisateur && Serialisateur->EstGere();
}

Integer TInfoParametreServiceInvocable::GetNombreEmplacements() const
{
    return Serialisateur ? Serialisateur->GetNombreEmplacements() : 1;
}

bool TInfoParametreServiceInvocable::EstFlottant() const
{
    if (Modes.Contient(TypeModeParametre::mpParReference))
        return false;
    return Serialisateur && Serialisateur->EstFlottant();
}

Integer TInfoParametreServiceInvocable::GetTailleEmplacement() const
{
    return (GetTaille() + 7) / 8 * 8;
}

bool TInfoParametreServiceInvocable::TailleRegistre() const
{
    const Integer taille = GetTaille();
    return taille == 1 || taille == 2 || taille == 4 || taille == 8;
}

bool TInfoParametreServiceInvocable::PasseDansRegistre() const
{
    return TailleRegistre() && !EstGere();
}

void TInfoParametreServiceInvocable::EcrireSuiteTout(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->EcrireInterface(Serialisateur.Get(), AFormat);
    AFormateur->EcrireBooleen(NePasLibererLaValeur);
    AFormateur->EcrireBooleen(PlusieursParametres);
}

void TInfoParametreServiceInvocable::LireSuiteTout(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    // An object that is not a serializer is dropped.
    Serialisateur = Supports<ISerialisateurParametre>(AFormateur->LireInterface(AFormat));
    AFormateur->LireBooleen(NePasLibererLaValeur);
    AFormateur->LireBooleen(PlusieursParametres);
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->EcrireString(Nom);
    AFormateur->EcrireByte(ModesAPriori.Octets()[0]);
    EcrireSuiteTout(AFormateur, AFormat);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->LireString(Nom);
    Byte modes = ModesAPriori.Octets()[0];
    AFormateur->LireByte(modes);
    ModesAPriori = ModesDeOctet(modes);
    LireSuiteTout(AFormateur, AFormat);
}

void TInfoParametreServiceInvocable::EcrireV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, Integer AOffset)
{
    AFormateur->EcrireString(Nom);
    AFormateur->EcrireEntier(AOffset);
    AFormateur->EcrireByte(Modes.Octets()[0]);
    EcrireSuiteTout(AFormateur, AFormat);
}

void TInfoParametreServiceInvocable::LireV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->LireString(Nom);
    Integer offset = 0;
    AFormateur->LireEntier(offset); // recomputed by the reader's own layout
    Byte modes = ModesAPriori.Octets()[0];
    AFormateur->LireByte(modes);
    ModesAPriori = ModesDeOctet(modes);
    LireSuiteTout(AFormateur, AFormat);
}

void TInfoParametreServiceInvocable::SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    // The other side's frame counts from the interface reference, 8 bytes on.
    EcrireV1(AFormateur, AFormat, Offset == 0 ? 0 : Offset - 8);
}

void TInfoParametreServiceInvocable::DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    LireV1(AFormateur, AFormat);
}

void TInfoParametreServiceInvocable::SerialiserSousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    EcrireV1(AFormateur, AFormat, Offset);
}

void TInfoParametreServiceInvocable::DeserialiserSousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    LireV1(AFormateur, AFormat);
}

void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    ElementTrace(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->EcrireString(ClassName()); });
    ElementTrace(AFormateur, QStringLiteral("Nom"), [&] { AFormateur->EcrireString(Nom); });
    ElementTrace(AFormateur, QStringLiteral("Offset"), [&] { AFormateur->EcrireEntier(Offset); });
    TracerModes(AFormateur, QStringLiteral("ModesAPriori"), ModesAPriori);
    TracerModes(AFormateur, QStringLiteral("Modes"), Modes);
    ElementTrace(AFormateur, QStringLiteral("Serialisateur"),
            [&] { AFormat->SerialiserInterface(Serialisateur.Get(), AFormateur); });
    ElementTrace(AFormateur, QStringLiteral("NePasLibererLaValeur"), [&] { AFormateur->EcrireBooleen(NePasLibererLaValeur); });
    ElementTrace(AFormateur, QStringLiteral("PlusieursParametres"), [&] { AFormateur->EcrireBooleen(PlusieursParametres); });
}

// ---------------------------------------------------------------------------
// TypeListeInfoParametresServiceInvocable

Integer TypeListeInfoParametresServiceInvocable::CreerInfoParametres(Integer ANombre)
{
    const Integer precedent = Nombre();
    for (Integer i = 0; i < ANombre; ++i)
        FInfoParametres.append(Nouveau<TInfoParametreServiceInvocable>());
    return precedent;
}

void TypeListeInfoParametresServiceInvocable::Vider()
{
    const QList<TInfoParametreServiceInvocable*> infos = FInfoParametres;
    FInfoParametres.clear();
    if (FProprietaireInfoParametres)
        for (TInfoParametreServiceInvocable* info : infos)
            Liberer(info);
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const
{
    AFormateur->EcrireEntier(Nombre());
    for (TInfoParametreServiceInvocable* info : FInfoParametres)
        AFormat->Serialiser(info, AFormateur);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    Integer nombre = 0;
    if (AFormateur->LireEntier(nombre) < 0)
        nombre = 0;
    // Every entry takes at least its name's count on the stream.
    VerifierNombreLu(AFormateur, nombre, 4);
    Vider();
    FProprietaireInfoParametres = true;
    CreerInfoParametres(nombre);
    for (TInfoParametreServiceInvocable* info : FInfoParametres)
        AFormat->Deserialiser(info, AFormateur);
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur,
                                                                  TypeClasseFormatSerialisation AFormat) const
{
    for (TInfoParametreServiceInvocable* info : FInfoParametres)
        ElementTrace(AFormateur, QStringLiteral("Parametre"), [&] { AFormat->Serialiser(info, AFormateur); });
}

TypeListeInfoParametresServiceInvocable TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(const QString& AChemin) const
{
    TypeListeInfoParametresServiceInvocable resultat;
    GetListeInfoParametreDeNom(AChemin, resultat);
    return resultat;
}

void TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(const QString& AChemin,
                                                                         TypeListeInfoParametresServiceInvocable& AResultat) const
{
    const qsizetype point = AChemin.indexOf(u'.');
    const QString tete = point < 0 ? AChemin : AChemin.left(point);
    TInfoParametreServiceInvocable* trouve = nullptr;
    for (TInfoParametreServiceInvocable* info : FInfoParametres) {
        if (NomsEgaux(info->Nom, tete)) {
            trouve = info;
            break;
        }
    }
    if (!trouve)
        return;
    if (point >= 0) {
        Ref<ISerialisateurAvecSousParametres> sous = trouve->Serialisateur.Comme<ISerialisateurAvecSousParametres>();
        if (!sous)
            throw EIntfCastError();
        const Integer avant = AResultat.Nombre();
        sous->GetListeInfoParametreDeNom(AChemin.mid(point + 1), AResultat);
        // Nothing found inside: the path names no parameter, and the
        // enclosing entry must not pass for its target.
        if (AResultat.Nombre() == avant)
            return;
    } else {
        AResultat.FInfoParametres.clear();
        AResultat.FProprietaireInfoParametres = false;
    }
    AResultat.AjouterInfoParametre(trouve);
}

void TypeInfoCouplageParametresServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur,
                                                                     TypeClasseFormatSerialisation) const
{
    ElementTrace(AFormateur, QStringLiteral("CheminParamUtilisateur"), [&] { AFormateur->EcrireString(CheminParamUtilisateur); });
    ElementTrace(AFormateur, QStringLiteral("CheminParamUtilise"), [&] { AFormateur->EcrireString(CheminParamUtilise); });
}

// ---------------------------------------------------------------------------
// TInfoMethodeServiceInvocable

TInfoMethodeServiceInvocable::~TInfoMethodeServiceInvocable()
{
    Parametres.Vider();
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetInfoParametreDeNom(const QString& AChemin) const
{
    const TypeListeInfoParametresServiceInvocable liste = GetListeInfoParametreDeNom(AChemin);
    return liste.Nombre() > 0 ? liste[0] : nullptr;
}

void TInfoMethodeServiceInvocable::DefinirSerialisateurParametre(const QString& AChemin,
                                                                 const Ref<ISerialisateurParametre>& ASerialisateur)
{
    TInfoParametreServiceInvocable* info = GetInfoParametreDeNom(AChemin);
    if (!info)
        throw EListError(RS_ServiceInvocable::SParametreInconnu, {AChemin});
    info->SetSerialisateur(ASerialisateur);
}

bool TInfoMethodeServiceInvocable::ResultatDansRegistre() const
{
    return AvecValeurRetour && Parametres.Nombre() > 0 && Parametres[0]->PasseDansRegistre();
}

Integer TInfoMethodeServiceInvocable::NombreEmplacementsCadre() const
{
    return Parametres.Nombre() + (AvecValeurRetour ? 0 : 1);
}

void TInfoMethodeServiceInvocable::CalculerDisposition()
{
    const Integer nombre = Parametres.Nombre();
    const bool avecResultat = bool(AvecValeurRetour) && nombre > 0;

    for (Integer i = 0; i < nombre; ++i) {
        TInfoParametreServiceInvocable* info = Parametres[i];
        info->Modes = info->ModesAPriori;
        // A constant of register size travels by value.
        if (info->Modes == ModesEntreeParReference && info->TailleRegistre())
            info->Modes = {TypeModeParametre::mpEntrant};
        info->IndiceCadre = avecResultat ? i : i + 1;
    }

    OffsetInterface = 24;
    Integer taille = 8; // the interface reference
    auto placer = [&taille](TInfoParametreServiceInvocable* info) {
        info->Offset = taille + 24;
        if (info->Modes.Contient(TypeModeParametre::mpParReference))
            taille += 8;
        else
            taille += info->GetTailleEmplacement();
    };

    Integer premier = 0;
    bool resultatDansRegistre = false;
    if (avecResultat) {
        TInfoParametreServiceInvocable* resultat = Parametres[0];
        if (resultat->PasseDansRegistre()) {
            resultatDansRegistre = true;
            resultat->Offset = 0;
            if (resultat->Modes == ModesSortieParReference)
                resultat->Modes = {TypeModeParametre::mpSortant};
        } else {
            placer(resultat);
        }
        premier = 1;
    }
    for (Integer i = premier; i < nombre; ++i)
        placer(Parametres[i]);

    TaillePile = taille < 32 ? 32 : (taille + 15) / 16 * 16;

    MasqueSse = 0;
    int bit = 2;
    for (Integer i = resultatDansRegistre ? 1 : 0; i < nombre && bit <= 8; ++i) {
        TInfoParametreServiceInvocable* info = Parametres[i];
        if (info->EstFlottant())
            MasqueSse = Byte(MasqueSse | bit);
        bit <<= info->GetNombreEmplacements();
    }
}

void TInfoMethodeServiceInvocable::CouplerParametres(const QString& ACheminUtilisateur, const QString& ACheminUtilise)
{
    TInfoParametreServiceInvocable* utilisateur = GetInfoParametreDeNom(ACheminUtilisateur);
    if (!utilisateur)
        throw EListError(RS_ServiceInvocable::SParametreInconnu, {ACheminUtilisateur});
    const TypeListeInfoParametresServiceInvocable utilise = GetListeInfoParametreDeNom(ACheminUtilise);
    if (utilise.Nombre() == 0)
        throw EListError(RS_ServiceInvocable::SParametreInconnu, {ACheminUtilise});
    Ref<ISerialisateurAvecCouplage> couplage = utilisateur->Serialisateur.Comme<ISerialisateurAvecCouplage>();
    if (!couplage)
        throw EIntfCastError();
    couplage->Coupler(utilise);
    InfoCouplages.append(TypeInfoCouplageParametresServiceInvocable::Create(ACheminUtilisateur, ACheminUtilise));
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->EcrireString(Nom);
    AFormateur->EcrireBooleen(AvecValeurRetour);
    AFormateur->EcrireEntier(AutorisationsSpeciales);
    Parametres.Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(Integer(InfoCouplages.size()));
    for (const TypeInfoCouplageParametresServiceInvocable& couplage : InfoCouplages) {
        AFormateur->EcrireString(couplage.CheminParamUtilisateur);
        AFormateur->EcrireString(couplage.CheminParamUtilise);
    }
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->LireString(Nom);
    AFormateur->LireBooleen(AvecValeurRetour);
    AFormateur->LireEntier(AutorisationsSpeciales);
    Parametres.Deserialiser(AFormateur, AFormat);
    CalculerDisposition();
    Integer nombre = 0;
    if (AFormateur->LireEntier(nombre) < 0)
        nombre = 0;
    // Two strings per coupling, four bytes of count each at least.
    VerifierNombreLu(AFormateur, nombre, 8);
    InfoCouplages.clear();
    for (Integer i = 0; i < nombre; ++i) {
        QString utilisateur;
        QString utilise;
        AFormateur->LireString(utilisateur);
        AFormateur->LireString(utilise);
        CouplerParametres(utilisateur, utilise);
    }
}

void TInfoMethodeServiceInvocable::SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->EcrireString(Nom);
    AFormateur->EcrireEntier(TaillePile);
    AFormateur->EcrireBooleen(ResultatDansRegistre());
    AFormateur->EcrireEntier(AutorisationsSpeciales);
    AFormateur->EcrireEntier(OffsetInterface == 0 ? 0 : OffsetInterface - 8);
    Parametres.Serialiser(AFormateur, AFormat);
}

void TInfoMethodeServiceInvocable::DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    // The other side's layout is recomputed here; its numbers are dropped.
    AFormateur->LireString(Nom);
    Integer ignore = 0;
    AFormateur->LireEntier(ignore);
    TBooleenOctet resultatDansRegistre;
    AFormateur->LireBooleen(resultatDansRegistre);
    AFormateur->LireEntier(AutorisationsSpeciales);
    AFormateur->LireEntier(ignore);
    Parametres.Deserialiser(AFormateur, AFormat);
    AvecValeurRetour = Parametres.Nombre() > 0 && Parametres[0]->Nom == QStringLiteral("Result");
    CalculerDisposition();
}

void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    ElementTrace(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->EcrireString(ClassName()); });
    ElementTrace(AFormateur, QStringLiteral("Nom"), [&] { AFormateur->EcrireString(Nom); });
    ElementTrace(AFormateur, QStringLiteral("AvecValeurRetour"), [&] { AFormateur->EcrireBooleen(AvecValeurRetour); });
    ElementTrace(AFormateur, QStringLiteral("TaillePile"), [&] { AFormateur->EcrireEntier(TaillePile); });
    ElementTrace(AFormateur, QStringLiteral("AutorisationsSpeciales"), [&] { AFormateur->EcrireEntier(AutorisationsSpeciales); });
    ElementTrace(AFormateur, QStringLiteral("OffsetInterface"), [&] { AFormateur->EcrireEntier(OffsetInterface); });
    ElementTrace(AFormateur, QStringLiteral("MasqueSse"), [&] { AFormateur->EcrireByte(MasqueSse); });
    ElementTrace(AFormateur, QStringLiteral("Parametres"), [&] { Parametres.SerialiserPourTrace(AFormateur, AFormat); });
    ElementTrace(AFormateur, QStringLiteral("InfoCouplages"), [&] {
        for (const TypeInfoCouplageParametresServiceInvocable& couplage : InfoCouplages)
            ElementTrace(AFormateur, QStringLiteral("InfoCouplage"), [&] { couplage.SerialiserPourTrace(AFormateur, AFormat); });
    });
}

// ---------------------------------------------------------------------------
// TInfoServiceInvocable

TInfoServiceInvocable::~TInfoServiceInvocable()
{
    DefinirNombreMethodes(0);
}

void TInfoServiceInvocable::DefinirNombreMethodes(Integer ANombre)
{
    if (ANombre < 0)
        ANombre = 0;
    while (FMethodes.size() > ANombre)
        Liberer(FMethodes.takeLast());
    while (FMethodes.size() < ANombre)
        FMethodes.append(Nouveau<TInfoMethodeServiceInvocable>());
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetMethode(Integer AIndice)
{
    if (AIndice < 0 || AIndice >= FMethodes.size())
        throw EListError(RS_SysConst::SListIndexError, {AIndice});
    return FMethodes.at(AIndice);
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetMethodeDeNom(const QString& ANom)
{
    for (TInfoMethodeServiceInvocable* methode : std::as_const(FMethodes))
        if (NomsEgaux(methode->Nom, ANom))
            return methode;
    return nullptr;
}

bool TInfoServiceInvocable::SansParametreSortant(bool AInclureEntreesSorties)
{
    for (TInfoMethodeServiceInvocable* methode : std::as_const(FMethodes)) {
        for (TInfoParametreServiceInvocable* info : methode->Parametres.FInfoParametres) {
            if (info->Modes.Contient(TypeModeParametre::mpSortant)
                && (AInclureEntreesSorties || !info->Modes.Contient(TypeModeParametre::mpEntrant)))
                return false;
        }
    }
    return true;
}

void TInfoServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->EcrireGUID(FGuid);
    AFormateur->EcrireString(FNom);
    AFormateur->EcrireEntier(GetNombreMethodes());
    for (TInfoMethodeServiceInvocable* methode : std::as_const(FMethodes))
        AFormat->Serialiser(methode, AFormateur);
}

void TInfoServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->LireGUID(FGuid);
    AFormateur->LireString(FNom);
    Integer nombre = 0;
    if (AFormateur->LireEntier(nombre) < 0)
        nombre = 0;
    // Every operation takes at least its name's count on the stream.
    VerifierNombreLu(AFormateur, nombre, 4);
    DefinirNombreMethodes(nombre);
    for (TInfoMethodeServiceInvocable* methode : std::as_const(FMethodes))
        AFormat->Deserialiser(methode, AFormateur);
}

void TInfoServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    ElementTrace(AFormateur, QStringLiteral("GuidService"), [&] { AFormateur->EcrireGUID(FGuid); });
    ElementTrace(AFormateur, QStringLiteral("NomService"), [&] { AFormateur->EcrireString(FNom); });
    ElementTrace(AFormateur, QStringLiteral("Methodes"), [&] {
        for (TInfoMethodeServiceInvocable* methode : std::as_const(FMethodes))
            ElementTrace(AFormateur, QStringLiteral("Methode"), [&] { AFormat->Serialiser(methode, AFormateur); });
    });
}

// ---------------------------------------------------------------------------
// TInfoServiceInvocableAuto

namespace {

void PreparerParametre(TInfoParametreServiceInvocable* AInfo, const QString& ANom, const TDescriptionParametre& ADescription,
                       const TypeDrapeauxParametre& ADrapeaux)
{
    AInfo->Nom = ANom;
    Ref<ISerialisateurParametre> serialisateur;
    if (ADescription.Fabrique)
        serialisateur = ADescription.Fabrique();
    else if (ADrapeaux.Contient(TypeDrapeauParametre::pfArray))
        serialisateur = CreerSerialisateurTableauOuvert(SerialisateurDeType(ADescription.Type));
    else
        serialisateur = SerialisateurDeType(ADescription.Type);
    AInfo->SetSerialisateur(serialisateur);
    const bool flottant = ADescription.Type && ADescription.Type->Kind == tkFloat;
    AInfo->ModesAPriori = ModesDeDrapeaux(ADrapeaux, flottant);
}

} // namespace

void TInfoServiceInvocableAuto::CreerDepuisInterface(const TDescriptionInterface& ADescription)
{
    SetGuid(ADescription.Guid);
    SetNom(ADescription.Nom);
    const Integer nombre = Integer(ADescription.Methodes.size());
    // Operations 0 to 2 stand for the methods of IInterface, so that an
    // operation's index is its slot in the interface, the index that travels.
    DefinirNombreMethodes(nombre + 3);
    GetMethode(0)->Nom = QStringLiteral("QueryInterface");
    GetMethode(1)->Nom = QStringLiteral("_AddRef");
    GetMethode(2)->Nom = QStringLiteral("_Release");
    for (Integer i = 0; i < nombre; ++i) {
        const TDescriptionMethode& description = ADescription.Methodes.at(i);
        TInfoMethodeServiceInvocable* methode = GetMethode(i + 3);
        methode->Nom = description.Nom;
        methode->AvecValeurRetour = description.AvecResultat;
        methode->Parametres.Vider();
        methode->CreerInfoParametres(Integer(description.Parametres.size()) + (description.AvecResultat ? 1 : 0));
        Integer k = 0;
        if (description.AvecResultat)
            PreparerParametre(methode->GetInfoParametre(k++), QStringLiteral("Result"), description.Resultat,
                              TypeDrapeauxParametre{TypeDrapeauParametre::pfOut});
        for (const TDescriptionParametre& parametre : description.Parametres)
            PreparerParametre(methode->GetInfoParametre(k++), parametre.Nom, parametre, parametre.Drapeaux);
        methode->CalculerDisposition();
    }
}
