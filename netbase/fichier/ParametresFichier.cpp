#include "netbase/fichier/ParametresFichier.h"

void EcrireCanaryParametres(IFormatter* AFormateur)
{
    if (AFormateur->EcrireCardinal(CanaryParametres) != 4)
        throw EWriteError();
}

void LireCanaryParametres(IFormatter* AFormateur)
{
    Cardinal canary = 0;
    if (AFormateur->LireCardinal(canary) != 4 || canary != CanaryParametres)
        LeverErreurNet<EExceptionLectureFichier>(RS_ParametresFichier::SCanary.Texte());
}

const QStringList& TNetFichierParametresOB::Rangs()
{
    static const QStringList rangs = {
        QStringLiteral("TPS"),        QStringLiteral("DP"),           QStringLiteral("LIBH"),          QStringLiteral("LIBS"),
        QStringLiteral("SIT"),        QStringLiteral("STPR"),         QStringLiteral("CFG"),           QStringLiteral("PRMARCHV"),
        QStringLiteral("PRMSAUV"),    QStringLiteral("PRMSAUVMONO"),  QStringLiteral("PRMEXPICAL"),    QStringLiteral("PRMEXPNOTAVIA"),
        QStringLiteral("PRMEXPSQL"),  QStringLiteral("PRMEXPTXT"),    QStringLiteral("PRMIMPTXT"),     QStringLiteral("PRMIMPSQL"),
        QString(),                    QStringLiteral("ModifTraduction"), QStringLiteral("INDISPO"),    QStringLiteral("PROPRIETES"),
        QStringLiteral("Notation"),
    };
    return rangs;
}

Ref<IParametresFichier> TNetFichierParametresOB::Parametres(const QString& ANom) const
{
    TNetBase* base = const_cast<TNetFichierParametresOB*>(this)->GetNetBase();
    TCustomNetDonnee* donnee = base ? base->NetDonneeDeNom(QStringLiteral("PARAMBASE")) : nullptr;
    const Ref<IRecueilParametresFichier> recueil =
        donnee ? Supports<IRecueilParametresFichier>(static_cast<INetEnvoiPartiel*>(donnee)) : Ref<IRecueilParametresFichier>();
    Ref<IParametresFichier> p = recueil ? recueil->ParametresDeNom(ANom) : Ref<IParametresFichier>();
    if (!p)
        LeverErreurNet<EExceptionLectureFichier>(Format(RS_ParametresFichier::SParametresAbsents.Texte(), {ANom}));
    return p;
}

void TNetFichierParametresOB::ExecuterCommande(const QByteArray& AFlux)
{
    if (const Ref<IRejeuCommandesFichier> rejeu = Supports<IRejeuCommandesFichier>(static_cast<IInfosNetBase*>(GetNetBase())))
        rejeu->RejouerCommande(AFlux);
}

Ref<IResultat> TNetFichierParametresOB::EcrireParametres(TNetDatabaseFormatter* AFormateur)
{
    for (const QString& nom : Rangs()) {
        if (nom.isEmpty())
            EcrireCanaryParametres(AFormateur);
        else
            Parametres(nom)->EcrireParametres(AFormateur);
    }
    return {};
}

Ref<IResultat> TNetFichierParametresOB::LireParametres(TNetDatabaseFormatter* AFormateur, Int64)
{
    TNetBase* base = GetNetBase();
    const TypeVersion v = AFormateur->VersionLue();
    const TypeVersion application = base ? base->GetVersionApplication() : TypeVersion{};
    if (base && ComparerVersionsTroisNumeros(v, application) > 0) {
        const bool memesDeux = VersionTronquee(v, 2) == VersionTronquee(application, 2);
        const Ref<IInfosProduitNetBase> infos = base->InfosProduit();
        throw EExceptionAbandonLectureVersionUlterieure(infos ? infos->GetNomApplication() : QString(), v.Numeros, QString(), false,
                                                        memesDeux, nullptr);
    }
    const bool dejaEnLecture = base && base->EtatDefini(EtatNetBase::LectureDonnees);
    if (base && !dejaEnLecture)
        base->DefinirEtat(EtatNetBase::LectureDonnees);
    try {
        const TypeVersion anciens = VersionDe({13, 0, 0, 2});
        const bool avantAnciens = ComparerVersions(VersionTronquee(v, 4), anciens) < 0;
        const bool avant15 = VersionMajeure(v) < 15;
        const QStringList& rangs = Rangs();
        for (qsizetype i = 0; i < rangs.size(); ++i) {
            const QString& nom = rangs.at(i);
            if (nom.isEmpty()) {
                LireCanaryParametres(AFormateur);
                continue;
            }
            const Ref<IParametresFichier> p = Parametres(nom);
            // Rows 11 to 16: the exports and imports changed layout at
            // 13.0.0.2, the iCalendar exports again at 15.
            const bool ancien = i >= 10 && i <= 15 && (avantAnciens || (i == 10 && avant15));
            if (ancien)
                p->LireParametresAnciens(AFormateur, v);
            else
                p->LireParametres(AFormateur);
        }
    } catch (...) {
        if (base && !dejaEnLecture)
            base->EffacerEtat(EtatNetBase::LectureDonnees);
        throw;
    }
    if (base && !dejaEnLecture)
        base->EffacerEtat(EtatNetBase::LectureDonnees);
    return {};
}
