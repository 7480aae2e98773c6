#include "netbase/client/SqueletteNetFichier.h"

#include "compat/crypto/Hachage.h"

#include <QtEndian>

#include <algorithm>

namespace {

QByteArray LireOctetsFlux(TStream* AFlux, Int64 ADebut, Int64 ATaille)
{
    if (ADebut < 0 || ATaille < 0 || ADebut > AFlux->Size() || ATaille > AFlux->Size() - ADebut)
        throw EReadError(RS_SqueletteNetFichier::SFluxTronque.Texte());
    const Int64 position = AFlux->Position();
    QByteArray octets(qsizetype(ATaille), Qt::Uninitialized);
    try {
        AFlux->SetPosition(ADebut);
        if (ATaille > 0)
            AFlux->ReadBuffer(octets.data(), ATaille);
    } catch (...) {
        AFlux->SetPosition(position);
        throw;
    }
    AFlux->SetPosition(position);
    return octets;
}

QByteArray Sha256(const QByteArray& AOctets)
{
    const TBytes e = EmpreinteSHA256Tampon(AOctets.constData(), AOctets.size());
    return QByteArray(reinterpret_cast<const char*>(e.constData()), e.size());
}

// Little-endian values in the binary formatter's layout: a string is a
// signed 32-bit byte count and its UTF-8 bytes.
class TEcrivain
{
public:
    void Cardinal_(Cardinal AValeur)
    {
        const Cardinal v = qToLittleEndian(AValeur);
        FOctets.append(reinterpret_cast<const char*>(&v), 4);
    }
    void Integer_(Integer AValeur) { Cardinal_(Cardinal(AValeur)); }
    void Octet(Byte AValeur) { FOctets.append(char(AValeur)); }
    void Octets(const QByteArray& AOctets) { FOctets.append(AOctets); }
    void Texte(const QString& ATexte)
    {
        const QByteArray u = ATexte.toUtf8();
        Integer_(Integer(u.size()));
        FOctets.append(u);
    }
    QByteArray FOctets;
};

class TLecteur
{
public:
    explicit TLecteur(const QByteArray& AOctets) : FOctets(AOctets) {}
    qsizetype Reste() const { return FOctets.size() - FPosition; }
    void Exiger(Int64 ATaille) const
    {
        if (ATaille < 0 || ATaille > Reste())
            throw EReadError(RS_SqueletteNetFichier::SFluxTronque.Texte());
    }
    Cardinal Cardinal_()
    {
        Exiger(4);
        const Cardinal v = qFromLittleEndian<Cardinal>(FOctets.constData() + FPosition);
        FPosition += 4;
        return v;
    }
    Integer Integer_() { return Integer(Cardinal_()); }
    Byte Octet()
    {
        Exiger(1);
        return Byte(FOctets.at(FPosition++));
    }
    QByteArray Octets(Int64 ATaille)
    {
        Exiger(ATaille);
        const QByteArray o = FOctets.mid(FPosition, qsizetype(ATaille));
        FPosition += qsizetype(ATaille);
        return o;
    }
    QString Texte()
    {
        const Integer n = Integer_();
        return QString::fromUtf8(Octets(n));
    }

private:
    const QByteArray& FOctets;
    qsizetype FPosition = 0;
};

// Builds the skeleton while the formatter walks the sections.
class TConstructeurSquelette : public IConstructeurSquelette
{
public:
    TConstructeurSquelette(TSqueletteNetFichier* ASquelette, const Ref<IDecoupeurDonneesBrutes>& ADecoupeur)
        : FSquelette(ASquelette), FDecoupeurDonneesBrutes(ADecoupeur)
    {
    }
    Int64 FPositionSignature = 0;

    void GererEnteteFichier(TNetDatabaseFormatter* AFormateur) override
    {
        FSquelette->Signature = AFormateur->SignatureLue();
        FSquelette->SousVersionFichier = AFormateur->SousVersionLue();
        FSquelette->VersionFichier = 1;
        FSquelette->GestionEnteteNetBase = AFormateur->GestionEnteteNetBase();
        FSquelette->ProduitEcrivain = AFormateur->ProduitLu();
        FSquelette->TypeLogicielEcrivain = AFormateur->GenreLu();
        FSquelette->PaysDistribution = AFormateur->PaysLu();
        FSquelette->VersionBase = AFormateur->VersionLue();
        FSquelette->EnteteNetBase = AFormateur->EnteteNetBaseLue();
    }
    void GererParametresBase(TNetDatabaseFormatter* AFormateur, Int64 AP0, Int64 ATailleEntete, Integer ATaille) override
    {
        FSquelette->AjouterElement(std::make_unique<TElementSquelette>(QStringLiteral("PARAMETRES"),
                                                                       TypeGenreElementSquelette::GES_ParametresBase, AP0,
                                                                       ATailleEntete + ATaille, AFormateur->GetFlux(),
                                                                       FDecoupeurDonneesBrutes));
    }
    void GererNetDonnee(TNetDatabaseFormatter* AFormateur, const QString& ANom, Int64 AP0, Int64 ATailleEntete,
                        Integer ATaille) override
    {
        FSquelette->AjouterElement(std::make_unique<TElementSquelette>(ANom, TypeGenreElementSquelette::GES_NetDonnee,
                                                                       FPositionSignature,
                                                                       AP0 + ATailleEntete + ATaille - FPositionSignature,
                                                                       AFormateur->GetFlux(), FDecoupeurDonneesBrutes));
    }
    void GererCommande(TNetDatabaseFormatter* AFormateur, Int64 AP0, Int64 ATailleEntete, Integer ATaille) override
    {
        const Int64 taille = AP0 + ATailleEntete + ATaille - FPositionSignature;
        if (!FElementCommandes) {
            auto e = std::make_unique<TElementSquelette>(QStringLiteral("COMMANDES"), TypeGenreElementSquelette::GES_Commandes,
                                                         FPositionSignature, taille, AFormateur->GetFlux(),
                                                         Ref<IDecoupeurDonneesBrutes>());
            FElementCommandes = e.get();
            FSquelette->AjouterElement(std::move(e));
        } else {
            FElementCommandes->SetTaille(FElementCommandes->Taille() + taille);
        }
    }

private:
    TSqueletteNetFichier* FSquelette;
    Ref<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
    TElementSquelette* FElementCommandes = nullptr;
};

} // namespace

// --- TElementSquelette -------------------------------------------------------

TElementSquelette::TElementSquelette(const QString& ANom, TypeGenreElementSquelette AGenre, Int64 ADebut, Int64 ATaille,
                                     TStream* AFlux, const Ref<IDecoupeurDonneesBrutes>& ADecoupeur)
    : FDebut(ADebut), FTaille(ATaille), FNom(ANom), FGenre(AGenre), FDecoupeurDonneesBrutes(ADecoupeur)
{
    if (!FDecoupeurDonneesBrutes)
        return;
    const QByteArray octets = LireOctetsFlux(AFlux, ADebut, ATaille);
    FModeDecoupage = FDecoupeurDonneesBrutes->ModeDecoupage(AGenre, ANom);
    FDecoupeurDonneesBrutes->DecouperDonnees(FInfosDonneesBrute, AGenre, ANom, ADebut, octets);
    if (FModeDecoupage == TypeModeDecoupage::MD_FonctionInfosClient)
        FDecoupeurDonneesBrutes->MemoriserInfos(AGenre, ANom, FInfosDonneesBrute);
}

TInfosDonneesBrutes TElementSquelette::GetInfosDonneesBrute(IFormatter* AFormateur, const QList<TypeEmpreinte>& AEmpreintesClient) const
{
    if (FModeDecoupage == TypeModeDecoupage::MD_Statique || !FDecoupeurDonneesBrutes)
        return FInfosDonneesBrute;
    try {
        TInfosDonneesBrutes infos;
        FDecoupeurDonneesBrutes->InfosPourClient(infos, FGenre, FNom, AFormateur, AEmpreintesClient, FInfosDonneesBrute);
        return infos;
    } catch (const Exception&) {
        return FInfosDonneesBrute;
    }
}

// --- TSqueletteNetFichier ----------------------------------------------------

TElementSquelette* TSqueletteNetFichier::GetElement(Integer AIndice) const
{
    if (AIndice < 0 || size_t(AIndice) >= FElementsSquelette.size())
        return nullptr;
    return FElementsSquelette[size_t(AIndice)].get();
}

Integer TSqueletteNetFichier::GetNombreElements(TEnsemble<TypeGenreElementSquelette> AGenres) const
{
    if (AGenres.EstVide())
        return Integer(FElementsSquelette.size());
    return Integer(std::count_if(FElementsSquelette.begin(), FElementsSquelette.end(),
                                 [&](const auto& e) { return AGenres.Contient(e->Genre()); }));
}

TElementSquelette* TSqueletteNetFichier::GetElementDeNom(const QString& ANom, Integer AIndice) const
{
    if (TElementSquelette* e = GetElement(AIndice); e && e->Nom() == ANom)
        return e;
    for (const auto& e : FElementsSquelette)
        if (e->Nom() == ANom)
            return e.get();
    return nullptr;
}

// --- TDecoupeurDonneesBrutesStandard -----------------------------------------

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(Integer ATailleDecoupage,
                                                                 const Ref<IGestionDefinitionsBlocsNetXi>& ASource,
                                                                 bool AOptimisation)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FTailleDecoupage(std::max<Integer>(ATailleDecoupage, 1)),
      FSource(ASource),
      FOptimisation(AOptimisation)
{
}

TypeModeDecoupage TDecoupeurDonneesBrutesStandard::ModeDecoupage(TypeGenreElementSquelette AGenre, const QString& ANom)
{
    TypeOffsetsDArticle offsets;
    if (FOptimisation && FSource && AGenre == TypeGenreElementSquelette::GES_NetDonnee && FSource->OffsetsArticle(ANom, offsets) &&
        !offsets.Offsets.isEmpty())
        return TypeModeDecoupage::MD_FonctionInfosClient;
    return TypeModeDecoupage::MD_Statique;
}

void TDecoupeurDonneesBrutesStandard::DecouperDonnees(TInfosDonneesBrutes& AInfos, TypeGenreElementSquelette AGenre,
                                                      const QString& ANom, Int64 ADebut, const QByteArray& AOctets)
{
    AInfos.clear();
    const Int64 l = AOctets.size();
    QList<TypeBlocArticles> blocs;
    if (FOptimisation && FSource && AGenre == TypeGenreElementSquelette::GES_NetDonnee)
        blocs = FSource->BlocsDeNetDonnee(ANom);
    // Blocks outside the element (definitions of another copy) are not
    // trusted: the element is then cut in chunks.
    bool blocsValides = !blocs.isEmpty();
    Int64 precedent = ADebut;
    for (const auto& b : std::as_const(blocs)) {
        if (b.Debut < precedent || b.Debut > ADebut + l)
            blocsValides = false;
        precedent = b.Debut;
    }
    if (blocsValides) {
        AInfos.append({0, ADebut, blocs.first().Debut - ADebut, 0, 0, {}});
        for (qsizetype k = 0; k < blocs.size(); ++k) {
            const Int64 fin = k + 1 < blocs.size() ? blocs.at(k + 1).Debut : ADebut + l;
            AInfos.append({Integer(k + 1), blocs.at(k).Debut, fin - blocs.at(k).Debut, blocs.at(k).IdentDebut, blocs.at(k).IdentFin, {}});
        }
    } else {
        const Int64 k = FTailleDecoupage;
        for (Int64 i = 0; i * k < l; ++i)
            AInfos.append({Integer(i), ADebut + i * k, std::min(k, l - i * k), 0, 0, {}});
    }
    for (auto& info : AInfos)
        info.Empreinte = Sha256(AOctets.mid(qsizetype(info.Debut - ADebut), qsizetype(info.Taille)));
}

void TDecoupeurDonneesBrutesStandard::MemoriserInfos(TypeGenreElementSquelette AGenre, const QString& ANom, const TInfosDonneesBrutes& AInfos)
{
    for (auto it = FCache.begin(); it != FCache.end();)
        it = it.key().Genre == AGenre && it.key().Nom == ANom ? FCache.erase(it) : std::next(it);
    for (const auto& info : AInfos)
        FCache.insert({AGenre, ANom, info.IdentDebut, info.IdentFin}, info.Empreinte);
}

QByteArray TDecoupeurDonneesBrutesStandard::EmpreinteAvecCache(TypeGenreElementSquelette AGenre, const QString& ANom,
                                                               const TypeInfosDonneesBrute& AInfo, IFormatter* AFormateur)
{
    const TCle cle{AGenre, ANom, AInfo.IdentDebut, AInfo.IdentFin};
    const auto it = FCache.constFind(cle);
    if (it != FCache.cend())
        return it.value();
    if (!AFormateur || !AFormateur->GetFlux())
        return {};
    const QByteArray e = Sha256(LireOctetsFlux(AFormateur->GetFlux(), AInfo.Debut, AInfo.Taille));
    FCache.insert(cle, e);
    return e;
}

void TDecoupeurDonneesBrutesStandard::InfosPourClient(TInfosDonneesBrutes& AInfos, TypeGenreElementSquelette AGenre, const QString& ANom,
                                                      IFormatter* AFormateur, const QList<TypeEmpreinte>& AEmpreintesClient,
                                                      const TInfosDonneesBrutes& AInfosServeur)
{
    AInfos.clear();
    TypeOffsetsDArticle o;
    if (!FSource || !FSource->OffsetsArticle(ANom, o) || o.Offsets.isEmpty())
        throw Exception(RS_SqueletteNetFichier::SOffsetsIntrouvables.Texte());
    const Integer dernier = Integer(o.Offsets.size()) - 1;
    const Integer n = Integer(std::max<Cardinal>(o.NombreArticlesParBloc, 1));
    auto piece = [&](Integer a, Integer b, Integer r) {
        TypeInfosDonneesBrute p;
        p.Ordre = r;
        p.IdentDebut = o.Offsets.at(std::min(a, dernier)).Ident;
        p.IdentFin = b >= 0 ? o.Offsets.at(std::min(b, dernier)).Ident : 0;
        p.Debut = o.PositionPremierArticle + (a <= dernier ? o.Offsets.at(a).Offset : o.OffsetApresDernier);
        if (b < a)
            p.Taille = 0;
        else if (b < dernier)
            p.Taille = Int64(o.Offsets.at(b + 1).Offset) - o.Offsets.at(a).Offset;
        else
            p.Taille = Int64(o.OffsetApresDernier) - o.Offsets.at(a).Offset;
        return p;
    };
    Integer k = 0;
    for (qsizetype i = 0; i < AEmpreintesClient.size(); ++i) {
        const TypeEmpreinte& c = AEmpreintesClient.at(i);
        if (i == 0 && c.IdentFin == 0) {
            if (!AInfosServeur.isEmpty())
                AInfos.append(AInfosServeur.first());
            continue;
        }
        if (k > dernier)
            break;
        Integer j = k;
        o.ChercherIdentProche(c.IdentDebut, j);
        if (k < j) {
            AInfos.append(piece(k, j - 1, -Integer(i + 1)));
            k = j;
            if (k > dernier)
                break;
        }
        j = std::min(j + n, dernier + 1);
        if (!o.ChercherIdentProche(c.IdentFin, j)) {
            AInfos.append(piece(k, j - 1, Integer(i)));
            k = j;
        } else {
            TypeInfosDonneesBrute p = piece(k, j, Integer(i));
            if (p.IdentDebut == c.IdentDebut)
                p.Empreinte = EmpreinteAvecCache(AGenre, ANom, p, AFormateur);
            AInfos.append(p);
            k = j + 1;
        }
    }
    if (k <= dernier)
        AInfos.append(piece(k, dernier, -Integer(AEmpreintesClient.size() + 1)));
}

// --- Skeleton and messages ---------------------------------------------------

std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(TNetDatabaseFormatter* AFormateur, const Ref<IDecoupeurDonneesBrutes>& ADecoupeur)
{
    TStream* flux = AFormateur->GetFlux();
    const Int64 position = flux->Position();
    auto squelette = std::make_unique<TSqueletteNetFichier>();
    if (ADecoupeur)
        squelette->TailleEmpreinte = ADecoupeur->TailleEmpreinte();
    TConstructeurSquelette constructeur(squelette.get(), ADecoupeur);
    try {
        flux->SetPosition(0);
        AFormateur->LireEnteteMonoFichier(&constructeur, false);
        constructeur.FPositionSignature = flux->Position();
        while (AFormateur->SectionDonneeSuivante()) {
            TCustomNetDonnee* d = nullptr;
            AFormateur->LireNetDonneeMonoFichier(d, &constructeur);
            constructeur.FPositionSignature = flux->Position();
        }
        while (AFormateur->SectionCommandeSuivante()) {
            TypeSectionCommande c;
            AFormateur->LireCommandeMonoFichier(c, &constructeur);
            if (c.Tronquee)
                break;
            constructeur.FPositionSignature = flux->Position();
        }
    } catch (...) {
        flux->SetPosition(position);
        throw;
    }
    flux->SetPosition(position);
    return squelette;
}

void EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette, TStream* ASource, TStream* ACible, const QStringList& ANomsExclus,
                           TEnsemble<TypeGenreElementSquelette> AGenres)
{
    using G = TypeGenreElementSquelette;
    auto demande = [&](G AGenre) { return AGenres.EstVide() || AGenres.Contient(AGenre); };
    auto ecrire = [&](const QByteArray& AOctets) {
        if (ACible->Write(AOctets.constData(), AOctets.size()) != AOctets.size())
            LeverErreurNet<EExceptionEcritureFichier>(RS_SqueletteNetFichier::STailleEcrite.Texte());
    };
    if (demande(G::GES_EnteteNetFichier)) {
        TEcrivain e;
        e.FOctets.append(char(ASquelette.Signature & 0xFF)).append(char(ASquelette.Signature >> 8));
        e.Octet(ASquelette.VersionFichier);
        e.Octet(ASquelette.SousVersionFichier);
        e.Cardinal_(ASquelette.ProduitEcrivain);
        e.Cardinal_(ASquelette.TypeLogicielEcrivain);
        e.Cardinal_(ASquelette.PaysDistribution);
        e.Integer_(Integer(ASquelette.VersionBase.Numeros.size()));
        for (Cardinal n : ASquelette.VersionBase.Numeros)
            e.Cardinal_(n);
        ecrire(e.FOctets);
    }
    if (demande(G::GES_EnteteNetBase) && ASquelette.GestionEnteteNetBase) {
        TypeEnteteNetBase entete = ASquelette.EnteteNetBase;
        entete.NombreNetDonnees = ASquelette.GetNombreElements({G::GES_NetDonnee}) - Integer(ANomsExclus.size());
        ecrire(entete.Image());
    }
    for (Integer i = 0; i < ASquelette.GetNombreElements(); ++i) {
        const TElementSquelette* el = ASquelette.GetElement(i);
        if (!demande(el->Genre()) || (el->Genre() == G::GES_NetDonnee && ANomsExclus.contains(el->Nom())))
            continue;
        ecrire(LireOctetsFlux(ASource, el->Debut(), el->Taille()));
    }
}

namespace TUtilitairesSqueletteNetFichier {

QByteArray SerialiserEmpreintes(const TSqueletteNetFichier& ASquelette)
{
    TEcrivain e;
    e.Cardinal_(2);
    e.Integer_(ASquelette.TailleEmpreinte);
    const TEnsemble<TypeGenreElementSquelette> genres{TypeGenreElementSquelette::GES_ParametresBase,
                                                      TypeGenreElementSquelette::GES_NetDonnee};
    e.Integer_(ASquelette.GetNombreElements(genres));
    for (Integer i = 0; i < ASquelette.GetNombreElements(); ++i) {
        const TElementSquelette* el = ASquelette.GetElement(i);
        if (!genres.Contient(el->Genre()))
            continue;
        e.Texte(el->Nom());
        e.Cardinal_(Cardinal(el->Genre()));
        const TInfosDonneesBrutes infos = el->GetInfosDonneesBrute(nullptr, {});
        e.Integer_(Integer(infos.size()));
        for (const auto& p : infos) {
            QByteArray h = p.Empreinte.left(ASquelette.TailleEmpreinte);
            h.append(QByteArray(ASquelette.TailleEmpreinte - h.size(), '\0'));
            e.Octets(h);
            e.Octet(p.IdentFin != 0 ? 1 : 0);
            if (p.IdentFin != 0) {
                e.Cardinal_(p.IdentDebut);
                e.Cardinal_(p.IdentFin);
            }
        }
    }
    return e.FOctets;
}

QList<TypeEmpreinteElementSquelette> LireEmpreintes(const QByteArray& AMessage, Integer& ATailleEmpreinte)
{
    TLecteur l(AMessage);
    if (l.Cardinal_() != 2)
        throw EReadError(RS_SqueletteNetFichier::SFluxTronque.Texte());
    ATailleEmpreinte = l.Integer_();
    if (ATailleEmpreinte <= 0 || ATailleEmpreinte > 64)
        throw EReadError(RS_SqueletteNetFichier::SFluxTronque.Texte());
    const Integer c = l.Integer_();
    // An element is at least its name's count, its kind and its count.
    l.Exiger(Int64(c) * 12);
    QList<TypeEmpreinteElementSquelette> elements;
    for (Integer i = 0; i < c; ++i) {
        TypeEmpreinteElementSquelette el;
        el.Nom = l.Texte();
        const Cardinal genre = l.Cardinal_();
        if (genre > Cardinal(TypeGenreElementSquelette::GES_Commandes))
            throw EReadError(RS_SqueletteNetFichier::SFluxTronque.Texte());
        el.Genre = TypeGenreElementSquelette(genre);
        const Integer n = l.Integer_();
        l.Exiger(Int64(n) * (ATailleEmpreinte + 1));
        el.Empreintes.reserve(n);
        for (Integer k = 0; k < n; ++k) {
            TypeEmpreinte e;
            e.Hash = l.Octets(ATailleEmpreinte);
            if (l.Octet() != 0) {
                e.IdentDebut = l.Cardinal_();
                e.IdentFin = l.Cardinal_();
            }
            el.Empreintes.append(e);
        }
        elements.append(el);
    }
    return elements;
}

QByteArray ReconstituerFluxComplet(const QByteArray& AFluxMinimalServeur, IFormatter* AFormateurCacheClient,
                                   const TSqueletteNetFichier& ASqueletteClient)
{
    TStream* client = AFormateurCacheClient ? AFormateurCacheClient->GetFlux() : nullptr;
    if (!client)
        throw Exception(RS_SqueletteNetFichier::SIntegrite.Texte());
    TLecteur l(AFluxMinimalServeur);
    QByteArray sortie;
    auto ajouter = [&](const QByteArray& AOctets) {
        if (Int64(sortie.size()) + AOctets.size() > TailleMaxFluxReconstitue)
            throw Exception(RS_SqueletteNetFichier::SIntegrite.Texte());
        sortie.append(AOctets);
    };
    auto copierClient = [&](Int64 ADebut, Int64 ATaille) {
        if (Int64(sortie.size()) + ATaille > TailleMaxFluxReconstitue)
            throw Exception(RS_SqueletteNetFichier::SIntegrite.Texte());
        ajouter(LireOctetsFlux(client, ADebut, ATaille));
    };
    ajouter(l.Octets(l.Cardinal_()));
    const Cardinal c = l.Cardinal_();
    l.Exiger(Int64(c) * 8);
    for (Cardinal i = 0; i < c; ++i) {
        const QString nom = l.Texte();
        const Cardinal statut = l.Cardinal_();
        auto elementClient = [&]() {
            TElementSquelette* e = ASqueletteClient.GetElementDeNom(nom, Integer(i));
            if (!e)
                throw Exception(Format(RS_SqueletteNetFichier::SElementIntrouvable.Texte(), {nom}));
            return e;
        };
        switch (statut) {
        case Cardinal(TypeStatutFluxElementSquelette::SFES_CompletClient): {
            const TElementSquelette* e = elementClient();
            copierClient(e->Debut(), e->Taille());
            break;
        }
        case Cardinal(TypeStatutFluxElementSquelette::SFES_PartielClient): {
            const TElementSquelette* e = elementClient();
            const TInfosDonneesBrutes& pieces = e->InfosDonneesBrute();
            const Cardinal t = l.Cardinal_();
            const Cardinal m = l.Cardinal_();
            l.Exiger(Int64(m) * 8);
            qsizetype p = 0;
            Cardinal j = 0;
            auto copierPiece = [&]() {
                if (p >= pieces.size())
                    throw Exception(RS_SqueletteNetFichier::SIntegrite.Texte());
                copierClient(pieces.at(p).Debut, pieces.at(p).Taille);
                ++p;
                ++j;
            };
            for (Cardinal k = 0; k < m; ++k) {
                const Integer ordre = l.Integer_();
                const Int64 avant = ordre >= 0 ? Int64(ordre) : -Int64(ordre) - 1;
                while (avant > p)
                    copierPiece();
                ajouter(l.Octets(l.Cardinal_()));
                if (ordre >= 0)
                    ++p;
                ++j;
            }
            while (j < t)
                copierPiece();
            break;
        }
        case Cardinal(TypeStatutFluxElementSquelette::SFES_CompletServeur):
            ajouter(l.Octets(l.Cardinal_()));
            break;
        case Cardinal(TypeStatutFluxElementSquelette::SFES_FiltrerServeur):
            break;
        default:
            throw Exception(RS_SqueletteNetFichier::SIntegrite.Texte());
        }
    }
    const Cardinal total = l.Cardinal_();
    if (Int64(total) != sortie.size())
        throw Exception(RS_SqueletteNetFichier::SIntegrite.Texte());
    if (l.Octet() != 0) {
        const QByteArray md5 = l.Octets(16);
        const TypeEmpreinteMD5 calcule = EmpreinteMD5Tampon(sortie.constData(), sortie.size());
        if (!(TypeEmpreinteMD5::DepuisOctets(md5.constData()) == calcule))
            throw Exception(RS_SqueletteNetFichier::SIntegrite.Texte());
    }
    return sortie;
}

} // namespace TUtilitairesSqueletteNetFichier
