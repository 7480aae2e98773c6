#include "netbase/fichier/NetFormatter.h"

#include "netbase/fichier/FichierNetBase.h"

#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace RS_NetFormatter {
CV_RESOURCESTRING(NetFormatter, SSignatureInconnue, "Erreur lecture Entete Signature inconnue")
CV_RESOURCESTRING(NetFormatter, SVersionNonRaisonnable, "Erreur lecture Entete version non raisonnable")
CV_RESOURCESTRING(NetFormatter, SSignatureParametres, "Signature parametres incorrecte")
CV_RESOURCESTRING(NetFormatter, STailleLueEcrite, "Problème taille lue et écrite")
CV_RESOURCESTRING(NetFormatter, SNombreTables, "Nombre de tables lues inférieur au nombre de tables écrites")
CV_RESOURCESTRING(NetFormatter, SNetDonneeInconnue, "La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)")
CV_RESOURCESTRING(NetFormatter, SDifferenceTaille, "Différence de taille écrite et lue de la netdonnee %s")
CV_RESOURCESTRING(NetFormatter, SErreurChargementCommande, "LireCommande %s : Erreur chargement")
CV_RESOURCESTRING(NetFormatter, SCommandeTronquee, "%s : section de commandes incomplète en fin de fichier, ignorée")
CV_RESOURCESTRING(NetFormatter, STailleEcrite, "Taille écrite non valide")
CV_RESOURCESTRING(NetFormatter, SEnteteIllisible, "Erreur lecture entête")
} // namespace RS_NetFormatter

namespace {

const QString KParam = QStringLiteral("PARAM");
const QString KData = QStringLiteral("DATA");
const QString KCmd = QStringLiteral("CMD");

[[noreturn]] void ErreurFlux(const QString& AMessage)
{
    LeverErreurNet<EExceptionLectureStream>(AMessage);
}

// Reads a header field; a stream that runs out is a malformed header.
template <class F>
void LireChamp(F&& ALecture)
{
    try {
        if (ALecture() <= 0)
            ErreurFlux(RS_NetFormatter::SEnteteIllisible.Texte());
    } catch (const EExceptionNet&) {
        throw;
    } catch (const Exception&) {
        ErreurFlux(RS_NetFormatter::SEnteteIllisible.Texte());
    }
}

Byte ProduitDeNom(const QByteArray& ANom)
{
    const QString nom = QString::fromLatin1(ANom).toUpper();
    if (nom == QStringLiteral("KRT"))
        return 2;
    if (nom == QStringLiteral("NOTAVIA"))
        return 3;
    if (nom == QStringLiteral("ORBALIS"))
        return 4;
    if (nom == QStringLiteral("APPLICATIONCSTEST") || nom == QStringLiteral("CLIENTSERVEURTEST"))
        return 6;
    return 0;
}

} // namespace

// --- TypeEnteteNetBase -------------------------------------------------------

QByteArray TypeEnteteNetBase::Image() const
{
    QByteArray image(TailleEnteteNetBase, '\0');
    qToLittleEndian<qint32>(NombreNetDonnees, image.data());
    qToLittleEndian<quint32>(Flags, image.data() + 4);
    const QByteArray id = IdentifiantBase.left(TailleIdentifiantBase);
    image[8] = char(id.size());
    std::memcpy(image.data() + 9, id.constData(), size_t(id.size()));
    return image;
}

TypeEnteteNetBase TypeEnteteNetBase::DeImage(const char* AOctets, Integer ATaille)
{
    TypeEnteteNetBase e;
    e.NombreNetDonnees = qFromLittleEndian<qint32>(AOctets);
    if (ATaille >= 8)
        e.Flags = qFromLittleEndian<quint32>(AOctets + 4);
    if (ATaille > 8) {
        const Integer longueur = qMin<Integer>(Byte(AOctets[8]), qMin(TailleIdentifiantBase, ATaille - 9));
        e.IdentifiantBase = QByteArray(AOctets + 9, longueur);
    }
    return e;
}

// --- TNetDatabaseFormatter ---------------------------------------------------

TNetDatabaseFormatter::TNetDatabaseFormatter(TEncoding* AEncodage, TStream* AFlux, TFichierNetBase* AFichier)
    : TBinaryFormatter(AEncodage, AFlux), FFichier(AFichier)
{
}

TNetBase* TNetDatabaseFormatter::NetBase() const
{
    return FFichier ? FFichier->GetNetBase() : nullptr;
}

Int64 TNetDatabaseFormatter::Reste()
{
    return GetFlux()->Size() - GetFlux()->Position();
}

void TNetDatabaseFormatter::LireCorpsEntete()
{
    auto lireCardinal = [this](Cardinal& c) { LireChamp([&] { return LireCardinal(c); }); };
    auto lireBlocProduit = [this] {
        char bloc[256];
        LireChamp([&] { return LireOctets(bloc, 256); });
        FProduit = ProduitDeNom(QByteArray(bloc + 1, Byte(bloc[0])));
    };
    auto lireQuatreNumeros = [&] {
        FVersion.Numeros.clear();
        for (int i = 0; i < 4; ++i) {
            Cardinal n = 0;
            lireCardinal(n);
            FVersion.Numeros.append(n);
        }
    };
    auto lireVersion = [&] {
        Integer n = 0;
        LireChamp([&] { return LireLongInt(n); });
        if (n < 0 || Int64(n) > Reste() / 4)
            ErreurFlux(RS_NetFormatter::SVersionNonRaisonnable.Texte());
        FVersion.Numeros.clear();
        for (Integer i = 0; i < n; ++i) {
            Cardinal c = 0;
            lireCardinal(c);
            FVersion.Numeros.append(c);
        }
    };
    auto lireEnteteNetBase = [&](Integer ATaille) {
        char octets[TailleEnteteNetBase + 4] = {};
        LireChamp([&] { return LireOctets(octets, ATaille); });
        FEnteteNetBase = TypeEnteteNetBase::DeImage(octets, ATaille);
        if (ATaille != TailleEnteteNetBase)
            FEnteteNetBase.Flags = 0;
    };
    if (FVersionFichier != 1 || FSousVersion > 4)
        ErreurFlux(RS_NetFormatter::SSignatureInconnue.Texte());
    switch (FSousVersion) {
    case 0: {
        lireBlocProduit();
        lireQuatreNumeros();
        Integer n = 0;
        LireChamp([&] { return LireLongInt(n); });
        FEnteteNetBase = {};
        FEnteteNetBase.NombreNetDonnees = n;
        break;
    }
    case 1:
        lireBlocProduit();
        lireQuatreNumeros();
        lireEnteteNetBase(44);
        break;
    case 2:
        lireBlocProduit();
        lireQuatreNumeros();
        lireEnteteNetBase(TailleEnteteNetBase);
        break;
    case 3: {
        Cardinal produit = 0;
        lireCardinal(produit);
        FProduit = Byte(produit);
        lireVersion();
        lireEnteteNetBase(TailleEnteteNetBase);
        break;
    }
    default: {
        Cardinal produit = 0, genre = 0, pays = 0;
        lireCardinal(produit);
        lireCardinal(genre);
        lireCardinal(pays);
        FProduit = Byte(produit);
        FGenre = Byte(genre);
        FPays = Byte(pays);
        lireVersion();
        lireEnteteNetBase(TailleEnteteNetBase);
        break;
    }
    }
    const auto& v = FVersion.Numeros;
    if (v.size() != 4 || v.at(0) >= 2100 || v.at(1) >= 10 || v.at(2) >= 40)
        ErreurFlux(RS_NetFormatter::SVersionNonRaisonnable.Texte());
}

Ref<IResultat> TNetDatabaseFormatter::LireEnteteMonoFichier(IConstructeurSquelette* AConstructeur, bool AEnteteSeulement)
{
    FNombreDonneesLues = 0;
    FProduit = 0;
    FGenre = 13;
    FPays = 0;
    FVersion = {};
    FEnteteNetBase = {};
    LireChamp([&] { return LireWord(FSignature); });
    LireChamp([&] { return LireByte(FVersionFichier); });
    LireChamp([&] { return LireByte(FSousVersion); });
    LireCorpsEntete();
    if (AEnteteSeulement)
        return {};
    TNetBase* base = AConstructeur ? nullptr : NetBase();
    if (AConstructeur)
        AConstructeur->GererEnteteFichier(this);
    if (base) {
        base->SetIdentifiantBase(QString::fromLatin1(FEnteteNetBase.IdentifiantBase));
        base->SetFlagsEntete(FEnteteNetBase.Flags);
        base->SetProduitFichier(FProduit);
        base->SetPays(FPays);
        base->SetVersionFichier(FVersion);
        // A stream brings its version with it: the net forms follow it.
        base->SetVersionBase(FVersion, true);
    }
    const Int64 p0 = GetFlux()->Position();
    QString marqueur;
    try {
        LireString(marqueur);
    } catch (const Exception&) {
        marqueur.clear();
    }
    if (marqueur != KParam)
        ErreurFlux(RS_NetFormatter::SSignatureParametres.Texte());
    Integer taille = 0;
    LireChamp([&] { return LireLongInt(taille); });
    if (taille < 0 || taille > Reste())
        ErreurFlux(RS_NetFormatter::STailleLueEcrite.Texte());
    const Int64 p1 = GetFlux()->Position();
    Ref<IResultat> resultat;
    if (AConstructeur) {
        AConstructeur->GererParametresBase(this, p0, p1 - p0, taille);
        GetFlux()->SetPosition(p1 + taille);
    } else if (FFichier) {
        resultat = FFichier->LireParametres(this, taille);
    } else {
        GetFlux()->SetPosition(p1 + taille);
    }
    if (GetFlux()->Position() != p1 + taille)
        ErreurFlux(RS_NetFormatter::STailleLueEcrite.Texte());
    return resultat;
}

bool TNetDatabaseFormatter::LireMarqueurSection(const QString& AMarqueur)
{
    const Int64 p = GetFlux()->Position();
    const Boolean lever = GetLeverExceptions();
    SetLeverExceptions(false);
    QString marqueur;
    bool lu = false;
    try {
        lu = LireString(marqueur) > 0;
    } catch (const Exception&) {
        lu = false;
    }
    SetLeverExceptions(lever);
    if (lu && marqueur == AMarqueur)
        return true;
    GetFlux()->SetPosition(p);
    return false;
}

bool TNetDatabaseFormatter::SectionDonneeSuivante()
{
    if (LireMarqueurSection(KData))
        return true;
    if (GestionEnteteNetBase() && FNombreDonneesLues != FEnteteNetBase.NombreNetDonnees)
        ErreurFlux(RS_NetFormatter::SNombreTables.Texte());
    return false;
}

Ref<IResultat> TNetDatabaseFormatter::LireNetDonneeMonoFichier(TCustomNetDonnee*& ANetDonnee, IConstructeurSquelette* AConstructeur)
{
    ANetDonnee = nullptr;
    const Int64 p0 = GetFlux()->Position();
    QString nom, classe;
    Integer taille = 0;
    try {
        LireString(nom);
        LireString(classe);
    } catch (const Exception&) {
        ErreurFlux(RS_NetFormatter::STailleLueEcrite.Texte());
    }
    LireChamp([&] { return LireLongInt(taille); });
    if (taille < 0 || taille > Reste())
        ErreurFlux(Format(RS_NetFormatter::SDifferenceTaille.Texte(), {nom}));
    const Int64 p1 = GetFlux()->Position();
    Ref<IResultat> resultat;
    if (AConstructeur) {
        AConstructeur->GererNetDonnee(this, nom, p0, p1 - p0, taille);
        GetFlux()->SetPosition(p1 + taille);
        ++FNombreDonneesLues;
        return {};
    }
    TNetBase* base = NetBase();
    TCustomNetDonnee* donnee = nullptr;
    if (base) {
        const bool traduire = !base->EstEnChargement();
        donnee = base->NetDonneeDeNom(traduire ? TraduireNomNetDonnee(nom, FVersion) : nom);
    }
    if (!donnee) {
        GetFlux()->SetPosition(p1 + taille);
        resultat = Erreur(Format(RS_NetFormatter::SNetDonneeInconnue.Texte(), {nom}));
    } else {
        // The payload goes through a plain binary formatter over the same
        // stream, which reaches a memory stream directly. Every count read
        // inside is checked against the stream; a payload that overruns its
        // section is caught below.
        Ref<IFormatter> charge = Payload();
        try {
            donnee->Deserialiser(charge.Get(), nullptr);
        } catch (const EExceptionDeserializationNetDonnee& E) {
            resultat = E.FResultat;
        }
        ANetDonnee = donnee;
    }
    ++FNombreDonneesLues;
    if (GetFlux()->Position() != p1 + taille)
        ErreurFlux(Format(RS_NetFormatter::SDifferenceTaille.Texte(), {nom}));
    return resultat;
}

bool TNetDatabaseFormatter::SectionCommandeSuivante()
{
    return LireMarqueurSection(KCmd);
}

Ref<IResultat> TNetDatabaseFormatter::LireCommandeMonoFichier(TypeSectionCommande& ASection, IConstructeurSquelette* AConstructeur)
{
    ASection = {};
    const Int64 p0 = GetFlux()->Position();
    const QString nom = FFichier ? FFichier->GetNomFichier() : QString();
    Integer taille = 0;
    const bool lu = Reste() >= 4 && LireLongInt(taille) == 4;
    if (!lu || taille < 0 || taille > Reste()) {
        // An append cut short: the section is not written.
        ASection.Tronquee = true;
        GetFlux()->Seek(0, TSeekOrigin::soEnd);
        return Erreur(Format(RS_NetFormatter::SCommandeTronquee.Texte(), {nom}));
    }
    const Int64 p1 = GetFlux()->Position();
    if (AConstructeur) {
        AConstructeur->GererCommande(this, p0, p1 - p0, taille);
        GetFlux()->SetPosition(p1 + taille);
        return {};
    }
    ASection.Flux.resize(taille);
    if (taille > 0)
        GetFlux()->ReadBuffer(ASection.Flux.data(), taille);
    if (GetFlux()->Position() != p1 + taille)
        ErreurFlux(Format(RS_NetFormatter::SErreurChargementCommande.Texte(), {nom}));
    return {};
}

Ref<IFormatter> TNetDatabaseFormatter::Payload()
{
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(GetEncodage(), GetFlux());
    f->SetContexte(GetContexte());
    return f;
}

Int64 TNetDatabaseFormatter::ReserverTaille()
{
    const Int64 p = GetFlux()->Position();
    if (EcrireLongInt(0) != 4)
        LeverErreurNet<EExceptionEcritureFichier>(RS_NetFormatter::STailleEcrite.Texte());
    return p;
}

void TNetDatabaseFormatter::PatcherTaille(Int64 APositionTaille)
{
    TStream* flux = GetFlux();
    const Int64 fin = flux->Position();
    flux->SetPosition(APositionTaille);
    if (EcrireLongInt(Integer(fin - APositionTaille - 4)) != 4)
        LeverErreurNet<EExceptionEcritureFichier>(RS_NetFormatter::STailleEcrite.Texte());
    flux->SetPosition(fin);
}

Ref<IResultat> TNetDatabaseFormatter::EcrireEntete()
{
    TNetBase* base = NetBase();
    Ref<IInfosProduitNetBase> infos = base ? base->InfosProduit() : Ref<IInfosProduitNetBase>();
    const TypeVersion version = base ? base->VersionBase() : TypeVersion{};
    try {
        bool ok = EcrireWord(Signature()) == 2 && EcrireByte(1) == 1 && EcrireByte(4) == 1;
        ok = ok && EcrireCardinal(infos ? infos->GetProduit() : Produit()) == 4;
        ok = ok && EcrireCardinal(infos ? infos->GetGenreApplication() : 13) == 4;
        ok = ok && EcrireCardinal(infos ? infos->GetPays() : 0) == 4;
        ok = ok && EcrireLongInt(Integer(version.Numeros.size())) == 4;
        for (Cardinal n : version.Numeros)
            ok = ok && EcrireCardinal(n) == 4;
        if (GestionEnteteNetBase()) {
            TypeEnteteNetBase e;
            e.NombreNetDonnees = FFichier ? FFichier->NombreNetDonneesEnregistrees() : 0;
            e.Flags = base ? base->FlagsEntete() : 0;
            e.IdentifiantBase = base ? TEncoding::ANSI()->GetBytes(base->GetIdentifiantBase()).left(TailleIdentifiantBase) : QByteArray();
            const QByteArray image = e.Image();
            ok = ok && EcrireOctets(image.constData(), TailleEnteteNetBase) == TailleEnteteNetBase;
        }
        ok = ok && EcrireString(KParam) > 0;
        if (!ok)
            LeverErreurNet<EExceptionEcritureFichier>(RS_NetFormatter::STailleEcrite.Texte());
        const Int64 p = ReserverTaille();
        Ref<IResultat> r;
        if (FFichier)
            r = FFichier->EcrireParametres(this);
        PatcherTaille(p);
        return r;
    } catch (const EExceptionNet&) {
        throw;
    } catch (const Exception&) {
        LeverErreurNet<EExceptionEcritureFichier>(RS_NetFormatter::STailleEcrite.Texte());
    }
}

Ref<IResultat> TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* ANetDonnee)
{
    if (EcrireString(KData) <= 0 || EcrireString(ANetDonnee->Nom()) < 0 || EcrireString(ANetDonnee->ClassName()) < 0)
        LeverErreurNet<EExceptionEcritureFichier>(RS_NetFormatter::STailleEcrite.Texte());
    const Int64 p = ReserverTaille();
    Ref<IResultat> resultat;
    Ref<IFormatter> charge = Payload();
    try {
        ANetDonnee->Serialiser(charge.Get(), nullptr);
    } catch (const EExceptionSerializationNetDonnee& E) {
        resultat = E.FResultat;
    }
    PatcherTaille(p);
    return resultat;
}

void TNetDatabaseFormatter::EcrireCommandes(const QByteArray& AFlux)
{
    try {
        GetFlux()->Seek(0, TSeekOrigin::soEnd);
        if (EcrireString(KCmd) <= 0)
            throw EWriteError();
        const Int64 p = ReserverTaille();
        if (!AFlux.isEmpty())
            GetFlux()->WriteBuffer(AFlux.constData(), AFlux.size());
        PatcherTaille(p);
    } catch (const Exception& E) {
        LeverErreurNet<EExceptionEcritureCommande>(E.Message());
    }
}

Integer TNetDatabaseFormatter::LireVersion(TypeVersion& AVersion)
{
    const Int64 p = GetFlux()->Position();
    Integer reponse = -1;
    try {
        GetFlux()->SetPosition(0);
        LireEntete(true);
        AVersion = FVersion;
        reponse = 1;
    } catch (const Exception&) {
        AVersion = {};
    }
    GetFlux()->SetPosition(p);
    return reponse;
}

// --- Variants ----------------------------------------------------------------

QString TNetDataBaseFormatterOB7::TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersionFichier) const
{
    if (!(AVersionFichier < VersionDe({8, 0, 0})))
        return ANom;
    if (ANom.compare(QStringLiteral("COURRIERENVOYE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("LETTREENVOYEE");
    if (ANom.compare(QStringLiteral("SMS"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SMSENVOYE");
    return ANom;
}

namespace {
bool LireMots(TStream* AFlux, quint16 (&AMots)[12])
{
    const Int64 p = AFlux->Position();
    bool lu = false;
    try {
        if (AFlux->Size() >= 24) {
            AFlux->SetPosition(0);
            lu = AFlux->Read(AMots, 24) == 24;
        }
    } catch (const Exception&) {
        lu = false;
    }
    AFlux->SetPosition(p);
    for (auto& m : AMots)
        m = qFromLittleEndian(m);
    return lu;
}
} // namespace

bool TSupFormatterSMPMultiFichier::AccepteFlux(TStream* AFlux)
{
    quint16 w[12] = {};
    return LireMots(AFlux, w) && w[0] <= 7 && w[1] <= 1 && w[2] < 100 && w[11] < 100;
}

Integer TSupFormatterSMPMultiFichier::LireVersionFlux(TStream* AFlux, TypeVersion& AVersion)
{
    quint16 w[12] = {};
    if (!LireMots(AFlux, w)) {
        AVersion = {};
        return -1;
    }
    AVersion = VersionDe({w[0], w[1], w[2], 0});
    if (AVersion >= VersionDe({3, 1, 1}))
        AVersion.Numeros[3] = w[11];
    return 1;
}

Ref<IResultat> TSupFormatterSMPMultiFichier::LireEnteteMonoFichier(IConstructeurSquelette* AConstructeur, bool AEnteteSeulement)
{
    if (AEnteteSeulement || AConstructeur || !FFichier)
        return {};
    return FFichier->LireParametres(this, Reste());
}

// --- TListeNetFormatterClass -------------------------------------------------

namespace {
template <class F>
TNetDatabaseFormatter* Creer(TStream* AFlux, TFichierNetBase* AFichier)
{
    return Nouveau<F>(AFlux, AFichier);
}
} // namespace

TListeNetFormatterClass::TListeNetFormatterClass() : TObjetInterfacable(TLiberation::ALaDerniereReference)
{
    const TypeClasseNetFormatter orb{TSupFormatterOrbMonoFichier::Classe(), 2120, true, 4, &Creer<TSupFormatterOrbMonoFichier>};
    const TypeClasseNetFormatter ob7{TNetDataBaseFormatterOB7::Classe(), 3342, true, 4, &Creer<TNetDataBaseFormatterOB7>};
    const TypeClasseNetFormatter smp{TSupFormatterSMPMultiFichier::Classe(), 0, false, 4, &Creer<TSupFormatterSMPMultiFichier>};
    FEcriture = orb;
    FLecture = {smp, orb, ob7};
}

TListeNetFormatterClass::TListeNetFormatterClass(const TypeClasseNetFormatter& AEcriture, const QList<TypeClasseNetFormatter>& ALecture)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FEcriture(AEcriture), FLecture(ALecture)
{
}

const TypeClasseNetFormatter* TListeNetFormatterClass::ClasseLectureFlux(TStream* AFlux) const
{
    Word signature = 0;
    if (AFlux->Size() > 1) {
        const Int64 p = AFlux->Position();
        AFlux->SetPosition(0);
        quint16 w = 0;
        if (AFlux->Read(&w, 2) == 2)
            signature = qFromLittleEndian(w);
        AFlux->SetPosition(p);
    }
    for (const TypeClasseNetFormatter& c : FLecture) {
        const bool accepte = c.SignatureFixe ? c.Signature == signature : TSupFormatterSMPMultiFichier::AccepteFlux(AFlux);
        if (accepte)
            return &c;
    }
    return nullptr;
}

const TypeClasseNetFormatter* TListeNetFormatterClass::ClasseDe(TClass AClasse) const
{
    for (const TypeClasseNetFormatter& c : FLecture)
        if (c.Classe == AClasse)
            return &c;
    return FEcriture.Classe == AClasse ? &FEcriture : nullptr;
}

Integer TListeNetFormatterClass::LireVersionFormateur(TStream* AFlux, TClass& AClasse, TypeVersion& AVersion, Byte& AProduit)
{
    AClasse = nullptr;
    AVersion = {};
    const TypeClasseNetFormatter* c = ClasseLectureFlux(AFlux);
    if (!c)
        return -1;
    AClasse = c->Classe;
    AProduit = c->Produit;
    Integer code = -1;
    const Int64 p = AFlux->Position();
    if (!c->SignatureFixe) {
        code = TSupFormatterSMPMultiFichier::LireVersionFlux(AFlux, AVersion);
    } else {
        TNetDatabaseFormatter* f = c->Creer(AFlux, nullptr);
        Ref<IFormatter> tenu(f);
        code = f->LireVersion(AVersion);
    }
    AFlux->SetPosition(p);
    if (code == 1 && (AVersion.Numeros.isEmpty() || AVersion.Numeros.first() == 0))
        code = -1;
    return code;
}

Integer TListeNetFormatterClass::LireVersionFichier(const QString& ANomFichier, TClass& AClasse, TypeVersion& AVersion, Byte& AProduit)
{
    AClasse = nullptr;
    AVersion = {};
    if (!QFileInfo::exists(ANomFichier))
        return -3;
    try {
        TFichierReseau fichier(ANomFichier, TypeModeOuvertureFichier::GOF_LectureSeule, false, false, false);
        // The header lies in the first bytes: at most this many are read.
        constexpr Int64 TailleMaxEntete = 65536;
        TMemoryStream debut;
        debut.CopyFrom(fichier.Flux(), qMin(fichier.Flux()->Size(), TailleMaxEntete));
        debut.SetPosition(0);
        return LireVersionFormateur(&debut, AClasse, AVersion, AProduit);
    } catch (const Exception&) {
        return -2;
    }
}

void InitialiserUnite_NetFormatter() {}
