#include "core/serialization/SauvegardeurTLV.h"
#include "compat/rtl/SysUtils.h"

#include <QtEndian>

using TypeValeurProp = TProprietes::TypeValeurProp;

namespace {

constexpr char Entete[] = "TLVtlv";
constexpr Integer TailleEntete = 6;

void EcrireEntier(TStream* AFlux, Integer AValeur)
{
    const quint32 le = qToLittleEndian(quint32(AValeur));
    AFlux->WriteBuffer(&le, 4);
}

Integer LireEntier(TStream* AFlux)
{
    quint32 le = 0;
    AFlux->ReadBuffer(&le, 4);
    return Integer(qFromLittleEndian(le));
}

// What the stream still holds: a length read from it may not ask for more.
void VerifierRestant(TStream* AFlux, Int64 ATaille)
{
    if (ATaille > AFlux->Size() - AFlux->Position())
        throw EReadError();
}

QByteArray LireOctets(TStream* AFlux, Integer ATaille)
{
    VerifierRestant(AFlux, ATaille);
    QByteArray octets(ATaille, '\0');
    AFlux->ReadBuffer(octets.data(), ATaille);
    return octets;
}

void Sauter(TStream* AFlux, Integer ATaille)
{
    VerifierRestant(AFlux, ATaille);
    AFlux->Seek(ATaille, TSeekOrigin::soCurrent);
}

// The payload width of a fixed-width kind; 0 for the others.
Integer LargeurFixe(Byte ATag)
{
    switch (ATag) {
    case TProprietes::tvInteger:
    case TProprietes::tvCardinal: return 4;
    case TProprietes::tvInt64:
    case TProprietes::tvDouble:
    case TProprietes::tvTDateTime: return 8;
    case TProprietes::tvBoolean: return 1;
    case TProprietes::tvSet: return 32;
    default: return 0;
    }
}

} // namespace

Integer TSauvegardeurTLV::Lire(TProprietes* AProps)
{
    return LireBloc(AProps, 0);
}

Integer TSauvegardeurTLV::LireBloc(TProprietes* AProps, Integer AProfondeur)
{
    AProps->Vider();
    if (AProfondeur > ProfondeurMaximale)
        throw EExceptionSauvegardeurTLV(RS_SauvegardeurTLV::SCorruptionImbrication, {ProfondeurMaximale});
    char entete[TailleEntete];
    FSTream->ReadBuffer(entete, TailleEntete);
    if (std::memcmp(entete, Entete, TailleEntete) != 0)
        throw EExceptionSauvegardeurTLV(RS_SauvegardeurTLV::SHeader,
                                        {QString::fromLatin1(Entete), QString::fromLatin1(QByteArray(entete, TailleEntete).toHex().toUpper())});
    const Integer nombre = LireEntier(FSTream);
    if (nombre < 0)
        throw EExceptionSauvegardeurTLV(RS_SauvegardeurTLV::SCorruptionNombre, {nombre});

    Integer inconnus = 0;
    for (Integer i = 0; i < nombre; ++i) {
        const Integer longueurNom = LireEntier(FSTream);
        if (longueurNom <= 0)
            throw EExceptionSauvegardeurTLV(RS_SauvegardeurTLV::SCorruptionNom);
        const QString nom = DepuisUtf8(LireOctets(FSTream, longueurNom));
        Byte tag = 0;
        FSTream->ReadBuffer(&tag, 1);
        if (tag == TProprietes::tvProprietes) {
            auto* sousListe = Nouveau<TProprietes>();
            try {
                inconnus += LireBloc(sousListe, AProfondeur + 1);
            } catch (...) {
                Liberer(sousListe);
                throw;
            }
            AProps->Ajouter(nom, TypeValeurProp(sousListe));
            continue;
        }
        const Integer taille = LireEntier(FSTream);
        if (taille < 0)
            throw EExceptionSauvegardeurTLV(RS_SauvegardeurTLV::SCorruptionTaille);
        TypeValeurProp valeur;
        if (const Integer largeur = LargeurFixe(tag)) {
            if (taille != largeur) {
                // A width this reader does not expect: the entry is dropped.
                Sauter(FSTream, taille);
                continue;
            }
            valeur.TypeProp = TProprietes::TypeTypeProp(tag);
            if (tag == TProprietes::tvBoolean) {
                FSTream->ReadBuffer(&valeur.VBoolean, 1);
            } else if (tag == TProprietes::tvSet) {
                FSTream->ReadBuffer(valeur.VSet, 32);
            } else {
                Byte octets[8];
                FSTream->ReadBuffer(octets, largeur);
                if (largeur == 4)
                    valeur.VCardinal = qFromLittleEndian<quint32>(octets);
                else
                    valeur.VInt64 = qint64(qFromLittleEndian<quint64>(octets));
            }
        } else if (tag == TProprietes::tvString) {
            valeur = TypeValeurProp(DepuisUtf8(LireOctets(FSTream, taille)));
        } else if (tag == TProprietes::tvBlob) {
            valeur = TypeValeurProp::DeBlob(LireOctets(FSTream, taille));
        } else {
            ++inconnus;
            Sauter(FSTream, taille);
            continue;
        }
        AProps->Ajouter(nom, valeur);
    }
    return inconnus;
}

void TSauvegardeurTLV::Ecrire(TProprietes* AProps)
{
    if (AProps)
        EcrireBloc(AProps);
}

void TSauvegardeurTLV::EcrireBloc(TProprietes* AProps)
{
    FSTream->WriteBuffer(Entete, TailleEntete);
    EcrireEntier(FSTream, AProps->NbProprietes());
    for (Integer i = 0; i < AProps->NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp v;
        AProps->GetPropNumero(i, nom, v);
        const QByteArray nomUtf8 = nom.toUtf8();
        if (nomUtf8.isEmpty())
            throw EExceptionSauvegardeurTLV(RS_SauvegardeurTLV::SNomVide);
        EcrireEntier(FSTream, Integer(nomUtf8.size()));
        FSTream->WriteBuffer(nomUtf8.constData(), nomUtf8.size());
        const Byte tag = v.TypeProp;
        FSTream->WriteBuffer(&tag, 1);
        switch (v.TypeProp) {
        case TProprietes::tvInteger:
        case TProprietes::tvCardinal: {
            EcrireEntier(FSTream, 4);
            EcrireEntier(FSTream, v.VInteger);
            break;
        }
        case TProprietes::tvInt64:
        case TProprietes::tvDouble:
        case TProprietes::tvTDateTime: {
            EcrireEntier(FSTream, 8);
            const quint64 le = qToLittleEndian(quint64(v.VInt64));
            FSTream->WriteBuffer(&le, 8);
            break;
        }
        case TProprietes::tvBoolean:
            EcrireEntier(FSTream, 1);
            FSTream->WriteBuffer(&v.VBoolean, 1);
            break;
        case TProprietes::tvSet:
            EcrireEntier(FSTream, 32);
            FSTream->WriteBuffer(v.VSet, 32);
            break;
        case TProprietes::tvString:
            EcrireEntier(FSTream, Integer(v.VString.size()));
            if (!v.VString.isEmpty())
                FSTream->WriteBuffer(v.VString.constData(), v.VString.size());
            break;
        case TProprietes::tvBlob:
            EcrireEntier(FSTream, Integer(v.VBlob.size()));
            if (!v.VBlob.isEmpty())
                FSTream->WriteBuffer(v.VBlob.constData(), v.VBlob.size());
            break;
        case TProprietes::tvProprietes: {
            // An empty slot counts as an empty sub-list.
            if (v.VProprietes) {
                EcrireBloc(v.VProprietes);
            } else {
                FSTream->WriteBuffer(Entete, TailleEntete);
                EcrireEntier(FSTream, 0);
            }
            break;
        }
        default:
            throw EExceptionSauvegardeurTLV(RS_SauvegardeurTLV::STagInconnu, {int(tag)});
        }
    }
}

void TSauvegardeurTLV::Rewind()
{
    FSTream->SetPosition(0);
}

void TSauvegardeurTLV::EcrireTLV(TProprietes* AProps, TStream* AStream)
{
    EcrireAvec(Nouveau<TSauvegardeurTLV>(AStream), AProps);
}

Integer TSauvegardeurTLV::LireTLV(TProprietes* AProps, TStream* AStream)
{
    return LireAvec(Nouveau<TSauvegardeurTLV>(AStream), AProps);
}
